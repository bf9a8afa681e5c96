/*
 * Lays out a report's blocks as drawings, with every measure already fixed. Pour is the way in: it
 * passes over hidden blocks, repeats the children of Each over runs of rows, builds lists line by
 * line, and hands each finished piece to the Flow, which decides where pages end. Other blocks go
 * through Draw, which treats a block as a row of one cell: Draw_Inside makes the content and
 * Draw_Row places, shades and frames it. Draw_Inside calls Draw_Row or Pour again for nested
 * blocks. Decoded pictures are kept in `images` for the life of the layout.
 */
#include "platform/report/BlockLayout.h"

#include "platform/report/Picture.h"
#include "platform/report/ReportLimits.h"
#include "platform/values/Failure.h"

#include <algorithm>

namespace {

using Span = BlockLayout::Span;

constexpr float defaultImageHeight = 15 * unitsPerMillimetre;
constexpr int mostImagePixels = 600;

// An alignment of value 0, 1 or 2 gives none, half or all of the spare room: 0, 15 or 30 of 30.
// Content larger than its room has negative spare, which counts as 0, so it starts at the near
// edge.
float Offset(Block::Alignment alignment, float spare)
{
    return std::max(spare, 0.0F) * static_cast<float>(alignment) / 2;
}

// Fixed widths are served first and the shares split what is left. In a width of 200, a fixed 50
// and shares of 1 and 2 become 50, 50 and 100.
std::vector<Span> Divide(Span whole, const std::vector<Block::Width>& widths)
{
    float fixed = 0;
    float shares = 0;
    for (const Block::Width& width : widths) {
        fixed += width.fixed;
        shares += width.share;
    }
    // Fixed widths give way when they would leave the others next to nothing.
    const float scale = std::min(1.0F, whole.width * (shares > 0 ? 0.95F : 1) / std::max(fixed, 1.0F));
    // With shares present, fixed widths of 120 in a span of 100 shrink to 95 together, which
    // leaves 5 for the shares.
    const float perShare = shares > 0 ? (whole.width - fixed * scale) / shares : 0;
    std::vector<Span> spans;
    for (const Block::Width& width : widths) {
        spans.push_back({whole.left, width.fixed * scale + width.share * perShare});
        whole.left += spans.back().width;
    }
    return spans;
}

// Reaches from the left edge of the first to the right edge of the last, with all that lies
// between: {10, 20} and {50, 30} give {10, 70}.
Span Joined(Span first, Span last)
{
    return {first.left, last.left + last.width - first.left};
}

// The drawing keeps a pointer to the typeface, so the typeface must outlive it. An empty line adds
// height but no text. A line of width 120 in a room of 100 starts at the left and is narrowed to
// 0.83.
Drawing Draw_Text(const QString& text, const Typeface& face, Block::Alignment align, Span span)
{
    Drawing drawing;
    const float room = std::max(span.width, 1.0F);
    for (const QString& line : face.Wrap(text, room)) {
        const float width = face.Width_Of(line);
        if (!line.isEmpty()) {
            drawing.texts.push_back({line, &face, span.left + Offset(align, room - width),
                                     drawing.height + face.Baseline(), width > room ? room / width : 1});
        }
        drawing.height += face.Line_Height();
    }
    return drawing;
}

// Needs the drawing's final height, since shade and side rules run from 0 down to it.
void Frame(Drawing& drawing, int border, bool shade, Span span)
{
    const QRectF area(span.left, 0, span.width, drawing.height);
    // The shade goes in front of those already there, so that the shades of nested cells are
    // painted over it and not under it.
    if (shade)
        drawing.shades.insert(drawing.shades.begin(), area);
    const auto rule = [&](Block::Side side, QLineF line) {
        if ((border & side) == 0)
            return;
        // The cells of a row share their rules: a long report would otherwise hold four for each.
        const auto recent = drawing.lines.end() - std::min<std::ptrdiff_t>(std::ssize(drawing.lines), 64);
        const auto near = [](QPointF a, QPointF b) { return (a - b).manhattanLength() < 0.5; };
        for (auto other = recent; other != drawing.lines.end(); ++other) {
            if (near(other->p1(), line.p1()) && near(other->p2(), line.p2()))
                return;
            // A level rule that starts where an earlier one ends lengthens that one: bottoms from
            // 0 to 50 and from 50 to 120 become a single line from 0 to 120.
            if (line.dy() == 0 && other->dy() == 0 && near(other->p2(), line.p1()))
                return other->setP2(line.p2());
        }
        drawing.lines.push_back(line);
    };
    rule(Block::Top, {area.topLeft(), area.topRight()});
    rule(Block::Bottom, {area.bottomLeft(), area.bottomRight()});
    rule(Block::Left, {area.topLeft(), area.bottomLeft()});
    rule(Block::Right, {area.topRight(), area.bottomRight()});
}

} // namespace

/// The lines of one list, over the columns that it shows.
class BlockLayout::ListLayout {
public:
    // The columns to show are settled once, from the line cells and the list's own scope, and then
    // hold for heads, lines and totals alike, so that all of them stay aligned. Each part that is
    // drawn needs a child for every one of these columns.
    ListLayout(BlockLayout& layout, const Block& list, Span whole, const Scope& scope)
        : layout(layout), list(list)
    {
        std::vector<Block::Width> widths;
        const std::vector<Block>& cells = list.children[Block::Cells].children;
        for (std::size_t column = 0; column < cells.size(); ++column) {
            if (layout.Is_Shown(cells[column], scope)) {
                columns.push_back(column);
                widths.push_back(cells[column].width);
            }
        }
        spans = Divide(whole, widths);
    }

    Drawing Line(Block::ListPart part, const Scope& scope) const
    {
        return layout.Draw_Row(Cells(part), spans, list.children[part].height, scope);
    }

    // Draws two tiers: neighbouring columns with the same overhead text share one wide cell, and
    // the heads stand below. A column without an overhead has its head fill both tiers. If the
    // upper tier is 10 high and the tallest head beneath it 12, such a head is 22 high.
    Drawing Heads(const Scope& scope) const
    {
        const std::vector<const Block*> overs = Cells(Block::Overheads);
        const std::vector<const Block*> heads = Cells(Block::Heads);
        const auto textOf = [&](std::size_t column) {
            return overs[column]->text.Text(layout.values, scope);
        };

        std::vector<const Block*> upper;
        std::vector<Span> upperSpans;
        for (std::size_t column = 0; column < overs.size(); ++column) {
            if (overs[column]->text.Is_Empty())
                continue;
            if (column > 0 && textOf(column) == textOf(column - 1)) {
                upperSpans.back() = Joined(upperSpans.back(), spans[column]);
            } else {
                upper.push_back(overs[column]);
                upperSpans.push_back(spans[column]);
            }
        }
        Drawing drawing = layout.Draw_Row(upper, upperSpans, 0, scope);
        const float upperHeight = drawing.height;
        float height = 0;
        const auto topOf = [&](std::size_t column) {
            return overs[column]->text.Is_Empty() ? 0 : upperHeight;
        };
        for (std::size_t column = 0; column < heads.size(); ++column)
            height = std::max(height, topOf(column) +
                                          layout.Draw_Inside(*heads[column], spans[column], scope).height);
        for (std::size_t column = 0; column < heads.size(); ++column)
            drawing.Add(layout.Draw_Row({heads[column]}, {spans[column]}, height - topOf(column), scope),
                        topOf(column));
        // Add leaves the height alone, so it still holds only the upper tier's until this line.
        drawing.height = height;
        return drawing;
    }

    /// The label takes the place of the empty cells at the left.
    Drawing Totals(Block::ListPart part, const Scope& scope) const
    {
        std::vector<const Block*> cells = Cells(part);
        const auto unused =
            std::ranges::find_if_not(cells, [](const Block* cell) { return cell->text.Is_Empty(); }) -
            cells.begin();
        if (unused == 0)
            return Line(part, scope);
        // A copy, because the list is shared by all its lines and must not change. With five
        // columns of which the first three are empty, the label spans those three and two cells
        // follow it. If all are empty, the label fills the whole width.
        Block label = *cells.front();
        label.text = list.children[part].text;
        label.align = Block::End;
        std::vector<Span> joined(spans.begin() + unused - 1, spans.end());
        joined.front() = Joined(spans.front(), joined.front());
        cells.erase(cells.begin(), cells.begin() + unused - 1);
        cells.front() = &label;
        return layout.Draw_Row(cells, joined, 0, scope);
    }

private:
    [[nodiscard]] std::vector<const Block*> Cells(Block::ListPart part) const
    {
        std::vector<const Block*> cells;
        cells.reserve(columns.size());
        for (const std::size_t column : columns)
            cells.push_back(&list.children[part].children[column]);
        return cells;
    }

    BlockLayout& layout;
    const Block& list;
    std::vector<std::size_t> columns;
    std::vector<Span> spans;
};

// An empty condition sets no limit, so a block with neither is shown.
bool BlockLayout::Is_Shown(const Block& block, const Scope& scope) const
{
    return (block.shownIf.Is_Empty() || block.shownIf.Holds(values, scope)) &&
           (block.hiddenIf.Is_Empty() || !block.hiddenIf.Holds(values, scope));
}

// Only neighbouring rows are joined, so the rows must come sorted by these columns: A, a, B, A
// gives the runs [0, 2), [2, 3) and [3, 4), numbered from 1. Each row is compared with the first
// of its run. A scope without rows gives no runs.
std::vector<Scope> BlockLayout::Runs(const std::vector<int>& columns, const Scope& scope) const
{
    const auto agree = [&](int a, int b) {
        return !columns.empty() && std::ranges::all_of(columns, [&](int column) {
            const SqlValue& x = values.data.Value(a, column);
            const SqlValue& y = values.data.Value(b, column);
            const auto* xText = std::get_if<QString>(&x.stored);
            const auto* yText = std::get_if<QString>(&y.stored);
            // Texts are sorted without regard to case, so they are grouped so too.
            return xText && yText ? xText->compare(*yText, Qt::CaseInsensitive) == 0 : x == y;
        });
    };
    std::vector<Scope> runs;
    for (int row = scope.first; row < scope.end; ++row) {
        if (runs.empty() || !agree(runs.back().first, row))
            runs.push_back({row, row, static_cast<int>(runs.size()) + 1, scope.page, scope.pages});
        runs.back().end = row + 1;
    }
    return runs;
}

void BlockLayout::Pour(const Block& block, Span span, const Scope& scope, Flow& flow)
{
    if (!Is_Shown(block, scope))
        return;
    if (block.kind == Block::PageBreak)
        flow.Break_Page(scope);
    else if (block.kind == Block::Each)
        Pour_Each(block, span, scope, flow);
    else if (block.kind == Block::List)
        Pour_List(block, span, scope, flow);
    else
        flow.Put(Draw(block, span, scope));
}

void BlockLayout::Pour_Each(const Block& each, Span span, const Scope& scope, Flow& flow)
{
    // Without rows there are no turns, unless the block asks to be shown when empty; it then gets
    // one turn with the enclosing scope.
    std::vector<Scope> turns = Runs(each.by, scope);
    if (turns.empty() && each.whenEmpty)
        turns.push_back(scope);
    for (const Scope& turn : turns) {
        if (each.newPage)
            flow.Break_Page(turn);
        // A kept turn is gathered in a plain Flow and put as one drawing. Page breaks and repeated
        // heads inside it have no effect, as that Flow ignores them.
        Flow kept;
        for (const Block& child : each.children)
            Pour(child, span, turn, each.keep ? kept : flow);
        if (each.keep)
            flow.Put(std::move(kept.stacked));
    }
}

void BlockLayout::Pour_List(const Block& list, Span span, const Scope& scope, Flow& flow)
{
    const ListLayout lines(*this, list, span, scope);
    const Drawing heads = lines.Heads(scope);
    const bool isGrouped = !list.group.empty();
    std::vector<std::pair<Scope, std::vector<Scope>>> groups;
    std::size_t lineCount = 0;
    for (const Scope& group : isGrouped ? Runs(list.group, scope) : std::vector{scope}) {
        groups.emplace_back(group, Runs(list.by, group));
        lineCount += groups.back().second.size();
    }
    // Blank lines make up the difference when there are fewer lines than the list's count: 7 lines
    // with a count of 10 get 3 blanks.
    lineCount = std::max<std::size_t>(lineCount, std::max(list.count, 0));

    // Heads and headings wait for the line that follows them, so that none ends a page, and a group's last
    // line waits for its subtotal. The list's last line waits for the totals, and both go with what follows
    // the list, so that a closing block never stands alone.
    Drawing waiting = heads;
    std::size_t number = 0;
    bool hasBegun = false;
    // Returns whether the waiting piece was handed over. `number` must already count the line, as
    // reaching `lineCount` is what holds the last one back. The heads are set to repeat only after
    // the first piece, which carries them itself; set earlier, they would stand twice on a page
    // opened for it.
    const auto put = [&](Drawing&& line, bool waitsForNext) {
        waiting.Append(std::move(line));
        if (waitsForNext || number == lineCount)
            return false;
        flow.Put(std::exchange(waiting, {}));
        if (!std::exchange(hasBegun, true))
            flow.Repeat(heads);
        return true;
    };

    for (const auto& [group, groupLines] : groups) {
        // A group that runs onto another page is headed there too.
        Drawing groupHeads = heads;
        if (isGrouped) {
            Drawing heading = Draw(list.children[Block::GroupHeading], span, group);
            groupHeads.Append(Drawing(heading));
            waiting.Append(std::move(heading));
        }
        for (std::size_t i = 0; i < groupLines.size(); ++i) {
            Scope line = groupLines[i];
            // Lines are numbered through the whole list, across groups, in place of the number
            // that Runs gave within the group.
            line.number = static_cast<int>(++number);
            Drawing drawing = lines.Line(Block::Cells, line);
            // The block beneath a line is joined to it before the line is put, so the two travel
            // as one piece. It is left out when its text comes out blank.
            if (const Block& under = list.children[Block::Under];
                !under.text.Text(values, line).trimmed().isEmpty())
                drawing.Append(Draw(under, span, line));
            const bool isPut = put(std::move(drawing), isGrouped && i + 1 == groupLines.size());
            // Only once the line that carries the heading has been put may the heading repeat;
            // otherwise a page opened for that line would show it twice. A group of one line is
            // still waiting here and needs no repeat.
            if (isPut && isGrouped && i == 0)
                flow.Repeat(groupHeads);
        }
        // After the subtotal the group's heading no longer applies, so a page opened for the next
        // group starts with the column heads alone.
        if (isGrouped && put(lines.Totals(Block::Subtotals, group), false))
            flow.Repeat(heads);
    }
    while (number < lineCount) {
        ++number;
        put(lines.Line(Block::Blanks, scope), false);
    }
    if (!list.text.Is_Empty())
        waiting.Append(lines.Totals(Block::Totals, scope));
    // This must come before the repeat is ended: the paginator notes the heads in force when it
    // receives a held piece, and opens a page for that piece with them.
    flow.Put_With_Next(std::move(waiting));
    flow.Repeat({});
}

Drawing BlockLayout::Draw(const Block& block, Span span, const Scope& scope)
{
    return Draw_Row({&block}, {span}, 0, scope);
}

// The marks start at height 0 without the upper padding. The height returned includes padding on
// both sides, and Draw_Row does the shifting.
Drawing BlockLayout::Draw_Inside(const Block& block, Span span, const Scope& scope)
{
    const Span inner{span.left + block.padX, span.width - 2 * block.padX};
    Flow content;
    switch (block.kind) {
    case Block::Text:
        content.stacked =
            Draw_Text(block.text.Text(values, scope).trimmed(), *block.face, block.align, inner);
        break;
    case Block::Row:
        content.stacked = Draw_Row(block, inner, scope);
        break;
    case Block::Digits:
        content.stacked = Draw_Digits(block, inner, scope);
        break;
    case Block::Image:
        content.stacked = Draw_Image(block, inner, scope);
        break;
    case Block::Line:
        // The rule takes no height of its own; only the padding gives it room.
        Frame(content.stacked, Block::Top, false, inner);
        break;
    case Block::Box:
        for (const Block& child : block.children)
            Pour(child, inner, scope, content);
        break;
    default:
        // A list or Each inside a cell ends up here and is stacked whole into this one drawing.
        Pour(block, inner, scope, content);
    }
    content.stacked.height += 2 * block.padY;
    return std::move(content.stacked);
}

Drawing BlockLayout::Draw_Row(const std::vector<const Block*>& cells, const std::vector<Span>& spans,
                              float height, const Scope& scope)
{
    // All contents are drawn before any is placed, because the tallest sets the height to which
    // every cell is aligned and framed.
    std::vector<Drawing> insides;
    insides.reserve(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i)
        height = std::max(
            {height, cells[i]->height, insides.emplace_back(Draw_Inside(*cells[i], spans[i], scope)).height});

    Drawing row{.height = height};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // In a row 40 high, content that is 20 high with padding of 2 and middle alignment moves
        // down 2 + 10 = 12.
        const float down = cells[i]->padY + Offset(cells[i]->valign, height - insides[i].height);
        row.Add(std::move(insides[i]), down);
        Frame(row, cells[i]->border, cells[i]->shade, spans[i]);
    }
    return row;
}

Drawing BlockLayout::Draw_Row(const Block& row, Span span, const Scope& scope)
{
    std::vector<const Block*> cells;
    std::vector<Block::Width> widths;
    for (const Block& cell : row.children) {
        if (Is_Shown(cell, scope)) {
            cells.push_back(&cell);
            widths.push_back(cell.width);
        }
    }
    std::vector<Span> spans = Divide(span, widths);
    // With a column grid, each shown cell covers `span` columns in turn: spans of 1, 2 and 1 take
    // columns 0, 1 to 2, and 3. The spans must be at least 1 and add up to no more than the grid
    // has. The row's padding is taken off its height below, as Draw_Inside adds it again.
    if (!row.columns.empty()) {
        const std::vector<Span> columns = Divide(span, row.columns);
        std::size_t column = 0;
        for (std::size_t i = 0; i < cells.size(); column += cells[i++]->span)
            spans[i] = Joined(columns[column], columns[column + cells[i]->span - 1]);
    }
    return Draw_Row(cells, spans, row.height - 2 * row.padY, scope);
}

Drawing BlockLayout::Draw_Digits(const Block& block, Span span, const Scope& scope) const
{
    // Short text is padded with blanks so that empty boxes are still framed; text longer than the
    // count gets more boxes and is not cut.
    const QString digits = block.text.Text(values, scope).leftJustified(block.count);
    Drawing drawing{.height = 1.25F * block.face->Line_Height()};
    const auto count = static_cast<float>(std::max<qsizetype>(digits.size(), 1));
    // Boxes are square unless the span is too narrow: at a height of 15 and a span of 100, five
    // boxes are 15 wide and ten are 10 wide.
    Span box{span.left, std::min(drawing.height, span.width / count)};
    box.left += Offset(block.align, span.width - count * box.width);
    for (const QChar digit : digits) {
        // The box is 1.25 line heights tall, so a tenth of it is 0.125 of a line height, half the
        // spare room, which centres the digit.
        drawing.Add(Draw_Text(QString(digit).trimmed(), *block.face, Block::Middle, box),
                    drawing.height / 10);
        Frame(drawing, Block::All, false, box);
        box.left += box.width;
    }
    return drawing;
}

Drawing BlockLayout::Draw_Image(const Block& block, Span span, const Scope& scope)
{
    const QByteArray bytes = block.text.Bytes(values, scope);
    // Pictures are looked up by their bytes, so one that recurs on many rows or pages is decoded
    // once. A failed read is stored as a null image and not tried again.
    if (!images.contains(bytes)) {
        QImage read;
        try {
            read = Read_Picture(bytes, {mostImagePixels, mostImagePixels}, "The picture",
                                {.isStopped = [this] { return watch.Is_Overdue(); }});
        } catch (const Failure&) {
            // A value that is no picture, or one of too many pixels, prints nothing.
        }
        images.insert(bytes, read);
        // A decode that was stopped for time may end in the Failure swallowed above, so the time
        // is checked again here; otherwise the report would go on with the picture missing.
        if (watch.Is_Overdue())
            throw watch.Overdue();
    }
    const QImage image = images.value(bytes);
    if (image.isNull())
        return {};
    const float height = block.height > 0 ? block.height - 2 * block.padY : defaultImageHeight;
    // A picture of 600 by 300 in a span of 200 and a height of 80 becomes 160 by 80. A flatter one
    // still takes up the full height.
    const QSizeF size = QSizeF(image.size()).scaled(span.width, height, Qt::KeepAspectRatio);
    const QPointF corner(span.left + Offset(block.align, span.width - static_cast<float>(size.width())), 0);
    return {.height = height, .pictures = {{QRectF(corner, size), image}}};
}
