/*
 * The viewer window joins a page browser, a zoom box and a PageView around one shared report.
 * Take_Report must run before pages are turned or printed, as it fetches the report from the
 * session and numbers its pages for the browser. Moves and zoom changes then go straight to the
 * view, while Print sends the chosen pages to a printer.
 */
#include "printing/screens/frmReport.h"

#include "platform/report/Report.h"
#include "platform/ui/Layout.h"

#include <QPrintDialog>
#include <QPrinter>

#include <numeric>

namespace {

std::vector<int> Chosen_Pages(const QPrinter& printer, int count, int current)
{
    if (printer.printRange() == QPrinter::CurrentPage)
        return {current};
    std::vector<int> chosen;
    for (int page = 0; page < count; ++page) {
        // Pages count from 0 here but from 1 in the dialog: with range 2-3 of five pages, 1 and 2
        // are kept.
        if (printer.printRange() != QPrinter::PageRange || printer.pageRanges().contains(page + 1))
            chosen.push_back(page);
    }
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(chosen);
    return chosen;
}

} // namespace

frmReport::frmReport(Session& session) : Screen(session, "Report", "Report")
{
    Column{Row{pages, Form{{"&Zoom:", cboZoom}}, Stretch{}, cmdPrint, cmdClose}, Expand{CRViewer}}.Attach_To(
        this);
    setWindowState(Qt::WindowMaximized);
    setMinimumSize(Width_Of(this, 90), Width_Of(this, 50));
    setFocusProxy(CRViewer);
    Set_Close_Button(cmdClose);
    for (Button* button : {pages->cmdFirst, pages->cmdPrevious, pages->cmdNext, pages->cmdLast})
        button->setToolTip(button->toolTip().replace("Record", "Page"));

    cboZoom->Fill({{"Page Width", PageView::pageWidth}, {"Whole Page", PageView::wholePage}});
    for (const int percent : {50, 75, 100, 125, 150, 200, 300})
        cboZoom->addItem(QString("%1%").arg(percent), percent);
    // Chosen before the signal is connected; the view already starts at 100 itself.
    cboZoom->Select_ID(100);
    connect(cboZoom, &ComboBox::currentIndexChanged, this,
            [this] { CRViewer->Set_Zoom(cboZoom->Current_ID()); });
    connect(pages, &Browser::Moved, this, [this] { CRViewer->Show(report, pages->Position()); });
    On_Click(cmdPrint, [this] { Print(); });
}

void frmReport::Take_Report()
{
    // Takes the report over and leaves the slot null, so the window alone decides how long it
    // keeps the report.
    report = std::exchange(session.goCurrentReport, nullptr);
    std::vector<int> numbers(report->Page_Count());
    std::iota(numbers.begin(), numbers.end(), 1);
    pages->Set_IDs(std::move(numbers));
    CRViewer->Show(report, 0);
}

void frmReport::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    // Drops the last dot and what follows it: "Slip.A5.rpt" becomes "Slip.A5".
    printer.setDocName(report->Name().section(u'.', 0, -2));
    printer.setPageSize(report->Page_Layout().pageSize());
    printer.setPageOrientation(report->Page_Layout().orientation());
    printer.setFullPage(true); // The template has its own margins.
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, report->Page_Count());
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const BusyPointer busy;
    report->Print(printer, Chosen_Pages(printer, report->Page_Count(), pages->Position()));
}
