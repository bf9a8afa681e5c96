/*
 * Turns the elements of a report template into Blocks that can be laid out repeatedly. Compile
 * works down the tree: it merges the inherited Style with the element's own attributes, fills in
 * what all blocks share through Common, and then lets a Fill method build what is special to the
 * tag. Mistakes in the template are reported through Fail on the element concerned. Compile_Blocks
 * sorts the finished top-level blocks into header, footer and body.
 */
#include "platform/report/BlockCompiler.h"

namespace {

constexpr float mm = unitsPerMillimetre;
constexpr float cellPadX = 0.9F * mm;
constexpr float cellPadY = 0.6F * mm;

/// What a block passes on to those inside it.
struct Style {
    double size = 9;
    bool bold = false;
    bool italic = false;
    // Stays empty until an element sets it, so that Cell can tell a chosen left alignment from
    // none and move numbers to the right only in the second case.
    std::optional<Block::Alignment> align;
    double labels = 45;
    bool rule = false;

    [[nodiscard]] Style Within(const Element& element) const
    {
        // The values are given by position and must follow the order of the members. Font sizes
        // above 72 are cut to 72.
        Style inner{std::min(element.Number("size", size), 72.0),
                    element.Flag("bold", bold),
                    element.Flag("italic", italic),
                    align,
                    element.Number("labels", labels),
                    element.Flag("rule", rule)};
        // Without this test, an element with no align attribute would lose the inherited
        // alignment. The words stand in the order of Block::Alignment, because their index is cast
        // to it.
        if (element.Has("align"))
            inner.align = static_cast<Block::Alignment>(element.Word("align", {"left", "center", "right"}));
        return inner;
    }
};

// Attributes are in millimetres, but the default and the result are in page units. A default of 3
// * mm is divided to 3 for the lookup and multiplied back afterwards.
float Length(const Element& element, const char* attribute, float otherwise)
{
    return static_cast<float>(element.Number(attribute, otherwise / mm)) * mm;
}

// A width of "40mm" becomes a fixed length with no share, and "2" becomes two shares with no fixed
// length. Without the attribute, the block takes one share.
Block::Width Width_Of(const Element& element)
{
    const auto number = static_cast<float>(element.Number("w", 1));
    return element["w"].endsWith("mm") ? Block::Width{number * mm, 0} : Block::Width{0, number};
}

// An absent attribute gives the default, while "none" removes a border that the default would
// draw.
int Border_Of(const Element& element, int otherwise)
{
    const QString sides = element["border"];
    if (sides.isEmpty() || sides == "all" || sides == "none")
        return sides.isEmpty() ? otherwise : (sides == "all" ? Block::All : 0);
    int border = 0;
    for (const QChar side : sides) {
        const qsizetype bit = QString("tblr").indexOf(side);
        if (bit < 0)
            element.Fail("border must be all, none or some of tblr");
        // The letters of tblr stand in the order of the bits in Block::Side, so "tb" gives 1 | 2 =
        // 3. Fail must not return for an unknown letter, since shifting by -1 is undefined.
        border |= 1 << bit;
    }
    return border;
}

class Compiler {
public:
    Compiler(ReportData& data, Typefaces& typefaces, const ReportWatch& watch)
        : data(data), typefaces(typefaces), watch(watch)
    {
    }

    // The style handed on to children is the merged one, so attributes reach down the tree until
    // an inner element overrides them. A cell of a grid differs from other blocks in its default
    // border and padding.
    Block Compile(const Element& element, const Style& outer, bool isCell = false)
    {
        watch.Check_Time();
        const Style style = outer.Within(element);
        Block block = Common(element, style, isCell);
        const QString& tag = element.tag;
        const bool isLeaf = tag == "text" || tag == "field" || tag == "digits" || tag == "image";
        // Leaves may hold text but no elements, and the others the reverse. Blanks and line breaks
        // between elements do not count as text.
        if (isLeaf ? !element.children.empty() : !element.text.trimmed().isEmpty())
            element.Fail(isLeaf ? "<" + tag + "> holds only text" : "<" + tag + "> holds only blocks");

        if (tag == "text" || tag == "digits" || tag == "image") {
            block.kind = tag == "text" ? Block::Text : (tag == "digits" ? Block::Digits : Block::Image);
            block.text = Phrase(element.text, data, element);
            block.count = static_cast<int>(element.Number("count", 0));
        } else if (tag == "space") {
            block.height = Length(element, "height", 3 * mm);
        } else if (tag == "line" || tag == "pagebreak") {
            block.kind = tag == "line" ? Block::Line : Block::PageBreak;
        } else if (tag == "field") {
            Fill_Field(block, element, style);
        } else if (tag == "grid") {
            Fill_Grid(block, element, style);
        } else if (tag == "list") {
            Fill_List(block, element, style);
        } else if (tag == "box" || tag == "row" || tag == "each" || tag == "header" || tag == "footer") {
            Fill_Container(block, element, style);
        } else {
            element.Fail("unknown element <" + tag + ">");
        }
        return block;
    }

private:
    Block Plain(Block::Kind kind, const Style& style)
    {
        // Each combination of size, bold and italic is created once and then shared. The block
        // keeps a pointer to the entry, so typefaces must outlive the blocks.
        const auto face = typefaces.try_emplace({style.size, style.bold, style.italic}, style.size,
                                                style.bold, style.italic);
        return {.kind = kind, .face = &face.first->second, .align = style.align.value_or(Block::Start)};
    }

    Phrase Condition(const Element& element, const char* attribute)
    {
        const QString field = element[attribute];
        // A bare column name is wrapped, so "Total" becomes "{Total}"; text that already starts
        // with a brace is taken as it is. No attribute gives an empty phrase.
        return field.isEmpty() ? Phrase()
                               : Phrase(field.startsWith(u'{') ? field : u'{' + field + u'}', data, element);
    }

    std::vector<int> Columns(const Element& element, const char* attribute)
    {
        std::vector<int> columns;
        for (const QString& name : element[attribute].split(u' ', Qt::SkipEmptyParts))
            columns.push_back(data.Want(name, element));
        return columns;
    }

    Block Common(const Element& element, const Style& style, bool isCell)
    {
        Block block = Plain(Block::Box, style);
        block.shownIf = Condition(element, "if");
        block.hiddenIf = Condition(element, "unless");
        block.valign = static_cast<Block::Alignment>(element.Word("valign", {"top", "middle", "bottom"}));
        block.width = Width_Of(element);
        // A span of 0 or less counts as 1, so each cell takes up at least one column.
        block.span = std::max(1, static_cast<int>(element.Number("span", 1)));
        block.height = Length(element, "height", 0);
        block.border = Border_Of(element, isCell ? Block::All : 0);
        block.shade = element.Flag("shade");
        // Framed blocks get padding to keep text off the lines. Grids and lists are left out
        // because their cells bring their own.
        const bool isFramed =
            (isCell || block.border != 0 || block.shade) && element.tag != "grid" && element.tag != "list";
        block.padX = Length(element, "pad", isFramed ? cellPadX : 0);
        block.padY = Length(element, "pad", isFramed ? cellPadY : 0);
        return block;
    }

    void Fill_Container(Block& block, const Element& element, const Style& style)
    {
        block.kind = element.tag == "row" ? Block::Row : (element.tag == "each" ? Block::Each : Block::Box);
        block.by = Columns(element, "by");
        block.newPage = element.Word("page", {"same", "new"}) == 1;
        block.keep = element.Flag("keep");
        block.whenEmpty = element.Flag("empty");
        for (const Element& child : element.children)
            block.children.push_back(Compile(child, style));
    }

    void Fill_Field(Block& block, const Element& element, const Style& style)
    {
        // A field becomes a row of two texts. The label has a fixed width, 45 mm unless labels
        // says otherwise, and the value keeps the default single share and so takes what is left.
        // The label starts at the left even where an alignment is inherited.
        Block label = Plain(Block::Text, style);
        label.text = Phrase(element["label"], data, element);
        label.align = Block::Start;
        label.width = {static_cast<float>(style.labels) * mm, 0};
        label.padY = cellPadY;
        Block value = Plain(Block::Text, style);
        value.text = Phrase(element.text, data, element);
        value.border = style.rule ? Block::Bottom : 0;
        value.padX = cellPadX;
        value.padY = cellPadY;
        block.kind = Block::Row;
        block.children = {std::move(label), std::move(value)};
    }

    void Fill_Grid(Block& block, const Element& element, const Style& style)
    {
        std::vector<Block::Width> columns;
        // Each width is wrapped in a temporary element, so that Width_Of reads it like a w
        // attribute and errors still carry the place of the grid.
        for (const QString& width : element["cols"].split(u' ', Qt::SkipEmptyParts))
            columns.push_back(Width_Of({.attributes = {{"w", width}}, .place = element.place}));
        for (const Element& child : element.children) {
            if (child.tag != "row")
                child.Fail("a <grid> holds only <row>s");
            // Rows are built here instead of in Compile, because they need the grid's columns and
            // their children must be compiled as cells.
            Block& row = block.children.emplace_back(Common(child, style.Within(child), false));
            row.kind = Block::Row;
            row.columns = columns;
            row.padX = row.padY = 0;
            std::size_t spanned = 0;
            for (const Element& cell : child.children)
                spanned += row.children.emplace_back(Compile(cell, style.Within(child), true)).span;
            // Spans are added up, not cells: in a grid of three columns, spans of 2 and 1 fit, but
            // 2 and 2 make 4 and fail. Without cols there is nothing to compare with.
            if (!columns.empty() && spanned > columns.size())
                child.Fail("the row has more cells than the grid has columns");
        }
    }

    // Makes a bordered text cell for a list. The style is a copy, so the added bold does not reach
    // other cells.
    Block Cell(const QString& text, const Element& element, Style style, bool bold, bool summed = false)
    {
        style.bold = style.bold || bold;
        Block cell = Plain(Block::Text, style);
        cell.text = Phrase(text, data, element, summed);
        // Numbers go to the right unless an alignment was set by the column or something around
        // it.
        if (!style.align && cell.text.Is_Numeric())
            cell.align = Block::End;
        cell.border = Block::All;
        cell.padX = cellPadX;
        cell.padY = cellPadY;
        return cell;
    }

    /// Gives each part of the list its cell for one column.
    void Add_Column(std::vector<Block>& parts, const Element& column, const Style& outer)
    {
        const Style style = outer.Within(column);
        // Headings start from the list's style and not the column's, and the set alignment keeps
        // them centred even over numbers.
        Style headStyle = outer;
        headStyle.align = Block::Middle;
        for (const auto& [part, attribute] : {std::pair{Block::Overheads, "over"}, {Block::Heads, "head"}}) {
            Block& head = parts[part].children.emplace_back(Cell(column[attribute], column, headStyle, true));
            head.shade = true;
            head.valign = Block::Middle;
        }
        Block& cell = parts[Block::Cells].children.emplace_back(Cell(column.text, column, style, false));
        // Only the cell in Cells carries the column's width and conditions; the cells added to the
        // other parts do not repeat them.
        cell.width = Width_Of(column);
        cell.shownIf = Condition(column, "if");
        cell.hiddenIf = Condition(column, "unless");
        parts[Block::Blanks].children.push_back(Cell({}, column, style, false));
        // A summed column repeats its own text in both total rows, marked as summed. Any other
        // column shows its total attribute there, which may be empty.
        const bool sums = column.Flag("sum");
        for (const Block::ListPart part : {Block::Subtotals, Block::Totals})
            parts[part].children.push_back(
                Cell(sums ? column.text : column["total"], column, style, true, sums));
    }

    // The children are reached by their ListPart position, so all parts must exist before the
    // first column is added. Each column then adds one cell to each of the first six parts, which
    // keeps the same index for the same column throughout.
    void Fill_List(Block& block, const Element& element, const Style& style)
    {
        block.kind = Block::List;
        block.by = Columns(element, "by");
        block.group = Columns(element, "group");
        block.count = static_cast<int>(element.Number("lines", 0));
        block.text = Phrase(element["total"], data, element);

        std::vector<Block>& parts = block.children;
        parts.resize(Block::Under + 1, Plain(Block::Row, style));
        // The height given on a list is meant for its lines, so it moves to the filled and blank
        // rows, and the list itself is left with 0.
        parts[Block::Cells].height = parts[Block::Blanks].height = std::exchange(block.height, 0);
        parts[Block::Subtotals].text = Phrase("Sub Total", data, element);
        parts[Block::Totals].text = block.text;
        if (!block.group.empty()) {
            const QStringList fields = element["group"].split(u' ', Qt::SkipEmptyParts);
            // The names are turned into a phrase: "Dept Branch" becomes "{Dept} {Branch}". Without
            // a group, this part remains an empty row.
            parts[Block::GroupHeading] = Cell(u'{' + fields.join("} {") + u'}', element, style, true);
        }
        for (const Element& child : element.children) {
            if (child.tag == "col")
                Add_Column(parts, child, style);
            else if (child.tag == "under")
                parts[Block::Under] = Cell(child.text, child, style.Within(child), false);
            else
                child.Fail("a <list> holds only <col> and <under>");
        }
    }

    ReportData& data;
    Typefaces& typefaces;
    const ReportWatch& watch;
};

} // namespace

ReportBlocks Compile_Blocks(const Element& root, ReportData& data, Typefaces& typefaces,
                            const ReportWatch& watch)
{
    ReportBlocks blocks;
    Compiler compiler(data, typefaces, watch);
    const Style style = Style().Within(root);
    for (const Element& element : root.children) {
        if (ReportData::Is_Declaration(element))
            continue;
        // Only elements directly under the root are sorted this way. Several headers or footers
        // are collected in template order, and everything else goes to the body.
        Block& place =
            element.tag == "header" ? blocks.header : (element.tag == "footer" ? blocks.footer : blocks.body);
        place.children.push_back(compiler.Compile(element, style));
    }
    return blocks;
}
