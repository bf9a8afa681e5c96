/*
 * Turns a template's root element and its data into finished pages, and puts these on a screen, a
 * printer or into a PDF. The constructor does all the work that needs the data; what remains are
 * drawings in report units, which `Paint` scales to a target. `Write_Pdf` goes through `Print`,
 * and `Print` through `Paint`, so the three share one way of drawing.
 */
#include "platform/report/Report.h"

#include "platform/report/Pagination.h"
#include "platform/values/Failure.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <numeric>

namespace {

QPageLayout Page_Layout_Of(const Element& root)
{
    return {QPageSize(root.Word("page", {"A4", "A5"}) == 0 ? QPageSize::A4 : QPageSize::A5),
            root.Word("orientation", {"portrait", "landscape"}) == 0 ? QPageLayout::Portrait
                                                                     : QPageLayout::Landscape,
            QMarginsF()};
}

QSizeF Size_In_Units(const QPageLayout& layout)
{
    return layout.fullRect(QPageLayout::Point).size() * unitsPerPoint;
}

} // namespace

Report::Report(QString name, const Element& root, ReportData& data, const Inputs& inputs,
               const ReportWatch& watch)
    : name(std::move(name)), title(inputs.title), pageLayout(Page_Layout_Of(root))
{
    // The order matters: `Read` fetches only columns registered by then, and `Paginate` needs the
    // fetched values.
    const ReportBlocks blocks = Compile_Blocks(root, data, typefaces, watch);
    data.Read(inputs.selection, inputs.decoders,
              {.hiddenTables = inputs.hiddenTables,
               .functions = inputs.functions,
               .longestValue = watch.Limits().valueBytes,
               .memory = watch.Limits().heldBytes},
              watch);
    // A margin of 80 is cut to 50 mm, which still leaves some 48 mm of an upright A5 page's width
    // of 148.
    const double margin = std::min(root.Number("margin", 12), 50.0) * unitsPerMillimetre;
    const QRectF area = QRectF({}, Size_In_Units(pageLayout)).adjusted(margin, margin, -margin, -margin);
    pages = Paginate(blocks, {data, inputs.title, inputs.today}, area, watch);
}

void Report::Paint(QPainter& painter, int page, const QRectF& target) const
{
    const QSizeF size = Size_In_Units(pageLayout);
    // The smaller ratio keeps the page's proportions and lets it fit both ways; any room left over
    // is at the right or the bottom.
    const qreal scale = std::min(target.width() / size.width(), target.height() / size.height());
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    pages.at(page).Paint(painter);
    painter.restore();
}

void Report::Print(QPagedPaintDevice& device, const std::vector<int>& pageNumbers) const
{
    QPainter painter;
    bool isWell = painter.begin(&device);
    for (std::size_t i = 0; isWell && i < pageNumbers.size(); ++i) {
        // Beginning to paint already opens the first page, so a new one is asked for only from the
        // second on.
        isWell = i == 0 || device.newPage();
        Paint(painter, pageNumbers[i], QRectF(0, 0, device.width(), device.height()));
    }
    if (!isWell || !painter.end())
        throw Failure("The report could not be printed.");
}

void Report::Write_Pdf(const QString& path) const
{
    // Until `commit`, the data goes to a temporary file, so a failure leaves an existing file at
    // `path` untouched.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setPageLayout(pageLayout);
        std::vector<int> all(pages.size());
        std::iota(all.begin(), all.end(), 0);
        Print(writer, all);
    }
    if (!file.isOpen() || !file.flush() || !file.commit())
        throw Failure(QString("Cannot write %1: %2").arg(path, file.errorString()));
}

QStringList Report::Texts(int page) const
{
    QStringList texts;
    for (const Drawing::Text& text : pages.at(page).texts)
        texts << text.text;
    return texts;
}
