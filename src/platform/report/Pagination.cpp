#include "platform/report/Pagination.h"

#include "platform/report/BlockLayout.h"
#include "platform/values/Failure.h"

#include <unordered_set>

namespace {

class Paginator : public Flow {
public:
    Paginator(const ReportBlocks& blocks, const ReportValues& values, const QRectF& area,
              const ReportWatch& watch)
        : watch(watch),
          blocks(blocks),
          layout(values, watch),
          area(area),
          span{static_cast<float>(area.left()), static_cast<float>(area.width())},
          scope{.end = values.data.Row_Count()},
          heldBytes(values.data.Held_Bytes())
    {
    }

    std::vector<Drawing> Run()
    {
        const Scope whole = scope;
        for (const Block& block : blocks.body.children)
            layout.Pour(block, span, whole, *this);
        Place_Held();
        if (pages.empty())
            Open_Page();

        // Only now is the number of pages known.
        std::vector<Drawing> finished;
        for (Page& page : pages) {
            page.scope.pages = static_cast<int>(pages.size());
            Drawing& whole = finished.emplace_back(Drawing{.height = static_cast<float>(area.top())});
            whole.Append(layout.Draw(blocks.header, span, page.scope));
            whole.Append(std::exchange(page.body, {}));
            Drawing footer = layout.Draw(blocks.footer, span, page.scope);
            const float footerTop = static_cast<float>(area.bottom()) - footer.height;
            whole.Add(std::move(footer), footerTop);
            whole.texts.shrink_to_fit();
            whole.lines.shrink_to_fit();
        }
        return finished;
    }

    void Put(Drawing&& drawing) override
    {
        if (!held) {
            Place(std::move(drawing));
        } else if (Is_Blank(drawing)) {
            held->Append(std::move(drawing));
        } else {
            // Both go on the next page when they fit there together and not here.
            const float both = held->height + drawing.height;
            if (isOpen && !isFresh && both > Room_Left() && both <= room - heldRepeat.height) {
                std::swap(repeated, heldRepeat);
                Open_Page();
                std::swap(repeated, heldRepeat);
            }
            Place_Held();
            Place(std::move(drawing));
        }
    }

    void Put_With_Next(Drawing&& drawing) override
    {
        Place_Held();
        held = std::move(drawing);
        heldRepeat = repeated;
    }

    void Break_Page(const Scope& next) override
    {
        Place_Held();
        isOpen = false;
        scope = next;
    }

    void Repeat(const Drawing& heads) override { repeated = heads; }

private:
    struct Page {
        Scope scope;
        Drawing body;
    };

    [[nodiscard]] static bool Is_Blank(const Drawing& drawing)
    {
        return drawing.texts.empty() && drawing.lines.empty() && drawing.pictures.empty();
    }

    /// What waits for the next drawing, with the heads that were repeated when it came.
    void Place_Held()
    {
        if (!held)
            return;
        std::swap(repeated, heldRepeat);
        Place(*std::exchange(held, std::nullopt));
        std::swap(repeated, heldRepeat);
    }

    void Place(Drawing&& drawing)
    {
        const bool isBlank = Is_Blank(drawing);
        const bool fits = isOpen && drawing.height <= Room_Left();
        if (isBlank && !fits && (isOpen || drawing.height == 0))
            return; // Empty room is not worth a page.
        if (!fits && !(isOpen && isFresh))
            Open_Page();
        Count(drawing);
        while (drawing.height > Room_Left()) {
            pages.back().body.Append(drawing.Cut_Top(Room_Left()));
            Open_Page();
        }
        pages.back().body.Append(std::move(drawing));
        isFresh = false;
    }

    [[nodiscard]] float Room_Left() const { return room - pages.back().body.height; }

    void Open_Page()
    {
        watch.Check_Pages(static_cast<int>(pages.size()) + 1);
        scope.page = scope.pages = static_cast<int>(pages.size()) + 1;
        pages.push_back({scope, repeated});
        Count(repeated);
        // The header and footer are drawn for good only once the number of pages is known; those drawn now
        // hold as much, and are counted in their stead, so that a report stops before it holds them.
        const Drawing header = layout.Draw(blocks.header, span, scope);
        const Drawing footer = layout.Draw(blocks.footer, span, scope);
        Count(header);
        Count(footer);
        room = static_cast<float>(area.height()) - header.height - footer.height;
        if (Room_Left() < 10 * unitsPerMillimetre)
            throw Failure("The report's header, column heads and footer leave no room on the page.");
        isOpen = isFresh = true;
    }

    /// Adds what a page holds of `drawing` to what the report holds, values included, and stops the report
    /// past its limit. A long text or a picture that pages share with each other or with the values is
    /// counted once; a short one wherever it is, as looking it up would take more than it saves.
    void Count(const Drawing& drawing)
    {
        constexpr qsizetype shortText = 256;
        heldBytes += std::ssize(drawing.texts) * qint64(sizeof(Drawing::Text)) +
                     std::ssize(drawing.lines) * qint64(sizeof(QLineF)) +
                     std::ssize(drawing.shades) * qint64(sizeof(QRectF)) +
                     std::ssize(drawing.pictures) * qint64(sizeof(Drawing::Picture));
        for (const Drawing::Text& text : drawing.texts) {
            const QString& held = text.text;
            if (held.size() < shortText || held.isDetached() || shared.insert(held.constData()).second)
                heldBytes += held.size() * qint64(sizeof(QChar));
        }
        for (const Drawing::Picture& picture : drawing.pictures) {
            if (shared.insert(picture.image.constBits()).second)
                heldBytes += picture.image.sizeInBytes();
        }
        watch.Check_Held(heldBytes);
    }

    const ReportWatch& watch;
    const ReportBlocks& blocks;
    BlockLayout layout;
    QRectF area;
    BlockLayout::Span span;
    Scope scope;
    std::vector<Page> pages;
    Drawing repeated;
    std::optional<Drawing> held;
    Drawing heldRepeat;
    qint64 heldBytes;
    std::unordered_set<const void*> shared; ///< The long texts and the pictures counted that others hold too.
    float room = 0;
    bool isOpen = false;
    bool isFresh = false;
};

} // namespace

std::vector<Drawing> Paginate(const ReportBlocks& blocks, const ReportValues& values, const QRectF& area,
                              const ReportWatch& watch)
{
    return Paginator(blocks, values, area, watch).Run();
}
