#include "platform/report/Pagination.h"

#include "platform/report/BlockLayout.h"
#include "platform/values/Failure.h"

namespace {

class Paginator : public Flow {
public:
    Paginator(const ReportBlocks& blocks, const ReportValues& values, const QRectF& area,
              const ReportWatch& watch)
        : watch(watch),
          blocks(blocks),
          layout(values),
          area(area),
          span{static_cast<float>(area.left()), static_cast<float>(area.width())},
          scope{.end = values.data.Row_Count()}
    {
    }

    std::vector<Drawing> Run()
    {
        const Scope whole = scope;
        for (const Block& block : blocks.body.children)
            layout.Pour(block, span, whole, *this);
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
        const bool isBlank = drawing.texts.empty() && drawing.lines.empty() && drawing.pictures.empty();
        const bool fits = isOpen && drawing.height <= Room_Left();
        if (isBlank && !fits && (isOpen || drawing.height == 0))
            return; // Empty room is not worth a page.
        if (!fits && !(isOpen && isFresh))
            Open_Page();
        while (drawing.height > Room_Left()) {
            pages.back().body.Append(drawing.Cut_Top(Room_Left()));
            Open_Page();
        }
        pages.back().body.Append(std::move(drawing));
        isFresh = false;
    }

    void Break_Page(const Scope& next) override
    {
        isOpen = false;
        scope = next;
    }

    void Repeat(const Drawing& heads) override { repeated = heads; }

private:
    struct Page {
        Scope scope;
        Drawing body;
    };

    [[nodiscard]] float Room_Left() const { return room - pages.back().body.height; }

    void Open_Page()
    {
        watch.Check_Pages(static_cast<int>(pages.size()) + 1);
        scope.page = scope.pages = static_cast<int>(pages.size()) + 1;
        pages.push_back({scope, repeated});
        room = static_cast<float>(area.height()) - layout.Draw(blocks.header, span, scope).height -
               layout.Draw(blocks.footer, span, scope).height;
        if (Room_Left() < 10 * unitsPerMillimetre)
            throw Failure("The report's header, column heads and footer leave no room on the page.");
        isOpen = isFresh = true;
    }

    const ReportWatch& watch;
    const ReportBlocks& blocks;
    BlockLayout layout;
    QRectF area;
    BlockLayout::Span span;
    Scope scope;
    std::vector<Page> pages;
    Drawing repeated;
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
