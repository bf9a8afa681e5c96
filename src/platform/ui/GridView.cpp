/*
 * Shows records in a table and turns mouse and keyboard input into signals about rows, cells and
 * buttons. Records are read through Row_Count, Cell_At and Style_At, and changes to them run
 * inside the Change functions, which keep the model informed. Row_Chosen comes from the click,
 * mouse release and key handlers, so Set_Current moves the highlight silently. The flag afterEnter
 * links one Enter with the next, while rowAtPress and refusingEditor carry state from a mouse
 * press to its release.
 */
#include "platform/ui/GridView.h"

#include "platform/ui/CellDelegate.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/Keys.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>

#include <numeric>
#include <utility>

namespace {

// A heading of width 1050 becomes 1050 / 105 = 10 times Width_Of(this, 1).
constexpr int twipsPerDigit = 105;

/// What a cell sorts by. Cells without a value come first.
Cell Sort_Key(const Cell& cell, bool asNumber)
{
    const auto* text = std::get_if<QString>(&cell);
    if (!text)
        return cell;
    // As numbers, "9" sorts before "10"; as text, "b" and "B" give equal keys.
    return asNumber ? To_Cell(Parse_Number(*text)) : Cell(text->toCaseFolded());
}

} // namespace

GridView::GridView(const QString& name, std::vector<ColumnHeading> columnHeadings)
    : headings(std::move(columnHeadings)), gridModel(new GridModel(*this))
{
    setObjectName(name);
    setModel(gridModel);
    auto* delegate = new CellDelegate(*this);
    setItemDelegate(delegate);
    setSelectionMode(SingleSelection);
    setEditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed | AnyKeyPressed);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    // Without this, the style's own minimum could override the row height set next.
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    for (int column = 0; column < std::ssize(headings); ++column) {
        setColumnWidth(column, Natural_Width(column));
        setColumnHidden(column, headings[column].width == 0);
    }

    connect(delegate, &CellDelegate::Enter_Pressed, this, &GridView::Handle_Enter);
    // Focus that comes back to the grid itself starts a new count of Enters.
    connect(qApp, &QApplication::focusChanged, this, [this](const QWidget* /*old*/, const QWidget* now) {
        if (now == this)
            afterEnter = false;
    });
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& index) {
        afterEnter = false;
        // QTableView emits clicked from within its mouseReleaseEvent. Emptying this keeps our own
        // mouseReleaseEvent from emitting Row_Chosen a second time.
        rowAtPress.reset();
        emit Row_Chosen(index.row());
        Press_Button(index);
    });
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (isList)
            emit Row_Activated(index.row());
    });
}

void GridView::Behave_As_List(Sorting sorting)
{
    isList = true;
    setSelectionBehavior(SelectRows);
    setShowGrid(false);
    setAlternatingRowColors(true);
    if (sorting == Sorting::Off)
        return;
    horizontalHeader()->setSectionsClickable(true);
    // Section -1 shows no arrow until the first sort.
    horizontalHeader()->setSortIndicator(-1, Qt::DescendingOrder);
    horizontalHeader()->setSortIndicatorShown(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { Sort_ListView(column, SortOrder::Toggle); });
}

int GridView::Natural_Width(int column) const
{
    const ColumnHeading& heading = headings[column];
    if (heading.width == 0)
        return 0;
    // Multiplying first keeps the fraction: 8 * 500 / 105 gives 38, where whole numbers divided
    // first would give 32.
    int width = Width_Of(this, 1) * heading.width / twipsPerDigit;
    if (heading.style.kind == CellStyle::Date)
        width = std::max(width, Width_Of(this, heading.style.editable ? 14 : 11));
    return std::max(width, fontMetrics().size(0, heading.title).width() + Width_Of(this, 3));
}

QString GridView::Text_At(int row, int column) const
{
    return Style_At(row, column).Text_Of(Cell_At(row, column));
}

void GridView::Set_Current(int row, int column)
{
    // A hidden column cannot show the highlight, so the next visible one is taken. The search
    // stops at the last column.
    while (column + 1 < std::ssize(headings) && isColumnHidden(column))
        ++column;
    selectionModel()->setCurrentIndex(
        gridModel->index(row, column),
        QItemSelectionModel::ClearAndSelect |
            (isList ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate));
}

void GridView::Focus_Cell(int row, int column)
{
    Set_Current(row, column);
    setFocus();
}

void GridView::Set_Locked(bool locked)
{
    this->locked = locked;
    viewport()->update();
}

void GridView::Set_Visible_Rows(int rows)
{
    visibleRows = rows;
    updateGeometry();
}

void GridView::Sort_ListView(int column, SortOrder order)
{
    // Ascending clears the flag; Toggle flips what the last sort left, whichever column that was.
    descending = order == SortOrder::Toggle && !descending;
    std::vector<Cell> keys;
    keys.reserve(Row_Count());
    for (int row = 0; row < Row_Count(); ++row)
        keys.push_back(Sort_Key(Cell_At(row, column), headings[column].sortsAsNumber));
    // Holds former row numbers in their new order: the keys 30, 10, 20 give 1, 2, 0, so a current
    // row 0 is found at position 2.
    std::vector<int> rows(keys.size());
    std::iota(rows.begin(), rows.end(), 0);
    // Descending swaps the operands instead of reversing the result, so equal rows keep their
    // order in both directions.
    std::ranges::stable_sort(
        rows, [&](int a, int b) { return descending ? keys[b] < keys[a] : keys[a] < keys[b]; });

    // Must be looked up before the reset, which makes the view forget its current cell. With no
    // current row, -1 is not found and none is set afterwards.
    const auto current = std::ranges::find(rows, Current_Row());
    Change_All([&] { Reorder(rows); });
    if (current != rows.end())
        Set_Current(static_cast<int>(current - rows.begin()));
    horizontalHeader()->setSortIndicator(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void GridView::Change_All(const std::function<void()>& change)
{
    gridModel->beginResetModel();
    change();
    gridModel->endResetModel();
    Make_Room_For(0, Row_Count());
}

void GridView::Change_Row(int row, const std::function<void()>& change)
{
    change();
    Make_Room_For(row, row + 1);
    emit gridModel->dataChanged(gridModel->index(row, 0),
                                gridModel->index(row, gridModel->columnCount() - 1));
}

void GridView::Change_By_Inserting(int row, const std::function<void()>& change)
{
    // Qt needs this call before the records change, so that it can move the indexes it holds. The
    // new record must end up at exactly this row.
    gridModel->beginInsertRows({}, row, row);
    change();
    gridModel->endInsertRows();
    Make_Room_For(row, row + 1);
}

// Taking a row away cannot make an amount longer, so no column is widened here.
void GridView::Change_By_Removing(int row, const std::function<void()>& change)
{
    gridModel->beginRemoveRows({}, row, row);
    change();
    gridModel->endRemoveRows();
}

QSize GridView::sizeHint() const
{
    int width = verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < std::ssize(headings); ++column)
        width += Natural_Width(column);
    const int height =
        horizontalHeader()->sizeHint().height() + visibleRows * verticalHeader()->defaultSectionSize();
    const int widest = Width_Of(this, 120); // Beyond that the grid scrolls.
    return QSize(std::min(width, widest), height) + QSize(2, 2) * frameWidth();
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    // Moving to the cell clicked would take the date that the cell being typed had before.
    refusingEditor = Unreadable_Editor();
    // The whole press is swallowed: the current cell stays, the editor keeps its text, and the
    // release then shows the refusal.
    if (refusingEditor) {
        refusingEditor->setFocus();
        return;
    }
    // Read before the base class moves the current cell, so that the release can tell whether the
    // row changed.
    rowAtPress = Current_Row();
    QTableView::mousePressEvent(event);
}

// A right click, or a click that slides into another cell, moves the highlight without being a click.
void GridView::mouseReleaseEvent(QMouseEvent* event)
{
    // Only now, or letting the button go would hide the tip at once.
    if (DateBox* editor = std::exchange(refusingEditor, nullptr)) {
        editor->Refuse_Unreadable_Text();
        return;
    }
    // A real click empties rowAtPress during this call. What is left belongs to a press that was
    // no click: with row 2 current, a right click on row 5 emits Row_Chosen(5) below.
    QTableView::mouseReleaseEvent(event);
    const std::optional<int> before = std::exchange(rowAtPress, std::nullopt);
    if (before && *before != Current_Row() && Current_Row() >= 0)
        emit Row_Chosen(Current_Row());
}

DateBox* GridView::Unreadable_Editor() const
{
    // Qt makes cell editors direct children of the viewport. A closed one is hidden but may live
    // on until its deferred deletion, hence the test for visibility.
    for (DateBox* editor : viewport()->findChildren<DateBox*>(Qt::FindDirectChildrenOnly)) {
        if (editor->Holds_Unreadable_Text() && editor->isVisible())
            return editor;
    }
    return nullptr;
}

void GridView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    Stretch_Widest_Column();
}

void GridView::Make_Room_For(int firstRow, int endRow)
{
    for (int column = 0; column < std::ssize(headings); ++column) {
        const CellStyle& style = headings[column].style;
        if (style.kind != CellStyle::Number || isColumnHidden(column))
            continue;
        Currency largest;
        for (int row = firstRow; row < endRow; ++row) {
            const Cell cell = Cell_At(row, column);
            // Compares amounts without their sign: -1200 and 300 give 1200. Cells that hold no
            // number are passed over.
            if (const auto* number = std::get_if<Currency>(&cell))
                largest = std::max({largest, *number, -*number});
        }
        const int needed = fontMetrics().horizontalAdvance(style.number.Text_Of(largest)) + Width_Of(this, 2);
        if (needed > columnWidth(column)) {
            setColumnWidth(column, needed);
            Stretch_Widest_Column();
        }
    }
}

void GridView::Stretch_Widest_Column()
{
    int wide = -1;
    for (int column = 0; column < std::ssize(headings); ++column) {
        const ColumnHeading& heading = headings[column];
        // A column that stretches beats one that does not, then the greater width wins, and a tie
        // goes to the later column: of the widths 10, 30, 30 the third is chosen.
        const bool outranks = wide < 0 || std::pair(heading.stretches, heading.width) >=
                                              std::pair(headings[wide].stretches, headings[wide].width);
        if (heading.width > 0 && outranks)
            wide = column;
    }
    if (wide >= 0) {
        // With a viewport of 600 and columns of 500 in all, a chosen column of 200 leaves 300 for
        // the others and grows to 300. It never goes below its natural width, even if the grid
        // must then scroll.
        const int others = horizontalHeader()->length() - columnWidth(wide);
        setColumnWidth(wide, std::max(Natural_Width(wide), viewport()->width() - others));
    }
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    if (Is_Enter(event)) {
        enterMovesDown ? Edit_Cell_Below() : Handle_Enter();
        return;
    }
    afterEnter = false;
    const QModelIndex before = currentIndex();
    // Caught before the base class, which could take the space as the start of an edit or a
    // selection.
    if (event->key() == Qt::Key_Space && before.isValid() &&
        Style_At(before.row(), before.column()).kind == CellStyle::Button) {
        Press_Button(before);
        return;
    }
    QTableView::keyPressEvent(event);
    if (Current_Row() != before.row() && Current_Row() >= 0)
        emit Row_Chosen(Current_Row());
}

// A first Enter takes what was typed and moves to the next cell; a second in a row leaves the grid.
void GridView::Handle_Enter()
{
    // With enterMovesDown, keyPressEvent goes to Edit_Cell_Below instead, so only the delegate's
    // signal gets here, and it must not move the current cell.
    if (enterMovesDown)
        return;
    if (isList) {
        if (Current_Row() >= 0)
            emit Row_Activated(Current_Row());
    } else if (std::exchange(afterEnter, true)) {
        afterEnter = false;
        focusNextChild();
    } else if (const QModelIndex next = Next_Entry_Cell(); next.isValid()) {
        // With no further cell to fill, the current one stays. The flag is set all the same, so
        // the next Enter leaves the grid.
        setCurrentIndex(next);
    }
}

void GridView::Edit_Cell_Below()
{
    // Below the last row, or with no current cell, this index is not valid and nothing happens.
    const QModelIndex below = currentIndex().siblingAtRow(Current_Row() + 1);
    if (!below.isValid())
        return;
    setCurrentIndex(below);
    // AllEditTriggers opens the editor whatever triggers are set; the model's flags still decide
    // whether the cell can be edited.
    edit(below, AllEditTriggers, nullptr);
}

void GridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // What the editor holds is taken or thrown away now, so a date typed wrong no longer keeps the focus.
    if (auto* date = qobject_cast<DateBox*>(editor))
        date->setModified(false);
    afterEnter = false;
    const bool movesOn = hint == QAbstractItemDelegate::EditNextItem;
    // Qt would open an editor in the neighbouring cell on EditNextItem. The hint is withheld, and
    // the grid only moves to the next cell that takes input.
    QTableView::closeEditor(editor, movesOn ? QAbstractItemDelegate::NoHint : hint);
    if (movesOn && Next_Entry_Cell().isValid())
        setCurrentIndex(Next_Entry_Cell());
}

QModelIndex GridView::Next_Entry_Cell() const
{
    if (locked || !currentIndex().isValid())
        return {};
    const int columns = gridModel->columnCount();
    // Counts cells in reading order: with 4 columns, row 1 and column 3 give 1 * 4 + 3 + 1 = 8,
    // which is row 2, column 0.
    for (int at = Current_Row() * columns + currentIndex().column() + 1; at < Row_Count() * columns; ++at) {
        const CellStyle style = Style_At(at / columns, at % columns);
        if (style.editable && style.kind != CellStyle::Button && !isColumnHidden(at % columns))
            return gridModel->index(at / columns, at % columns);
    }
    return {};
}

void GridView::Press_Button(const QModelIndex& index)
{
    // Row_Chosen is emitted before this on a click, and its receiver may have removed records.
    if (index.row() >= Row_Count())
        return;
    const CellStyle style = Style_At(index.row(), index.column());
    // Locking stops only buttons whose style is editable; the others still work.
    if (style.kind == CellStyle::Button && !(style.editable && locked))
        emit Button_Clicked(index.row(), index.column());
}
