/*
 * Answers Qt's item views from a GridView and keeps no cell values of its own: values, styles and
 * headings are asked of the grid each time. Ticks arrive through setData() and go on to Enter(),
 * which writes to the record through the grid and then announces the edit. The column count is
 * taken once, so the headings must be complete before the model is made.
 */
#include "platform/ui/GridModel.h"

#include "platform/ui/Controls.h"
#include "platform/ui/GridView.h"

GridModel::GridModel(GridView& grid)
    : QAbstractTableModel(&grid), grid(grid), columns(static_cast<int>(grid.Headings().size()))
{
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and the cells of a table have no children.
    return parent.isValid() ? 0 : grid.Row_Count();
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns;
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    const CellStyle style = grid.Style_At(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        return style.Text_Of(grid.Cell_At(index.row(), index.column()));
    case Qt::CheckStateRole:
        if (style.kind != CellStyle::Check)
            return {};
        return From_Cell<bool>(grid.Cell_At(index.row(), index.column())) ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        return (style.alignment | Qt::AlignVCenter).toInt();
    case Qt::FontRole: {
        QFont font = grid.font();
        font.setBold(style.bold);
        return font;
    }
    case Qt::ForegroundRole:
        if (!style.colour.isValid())
            return {};
        return Legible(style.colour, grid.palette().base().color());
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical)
        return QAbstractTableModel::headerData(section, orientation, role);
    return role == Qt::DisplayRole ? grid.Headings()[section].title : QVariant();
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (!index.isValid() || grid.Is_Locked())
        return flags;
    const CellStyle style = grid.Style_At(index.row(), index.column());
    // An editable button gets neither flag: it is pressed, not typed into. A tick box is toggled
    // in place, so it needs no editor.
    if (style.editable && style.kind != CellStyle::Button)
        flags |= style.kind == CellStyle::Check ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return flags;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role == Qt::CheckStateRole)
        Enter(index, value.toInt() == Qt::Checked);
    return role == Qt::CheckStateRole;
}

void GridModel::Enter(const QModelIndex& index, const Cell& value)
{
    const int row = index.row();
    const int column = index.column();
    // Entering the value already there changes nothing and emits nothing, so listeners hear only
    // of real changes.
    if (grid.Is_Locked() || value == grid.Cell_At(row, column))
        return;
    grid.Change_Row(row, [&] { grid.Set_Cell(row, column, value); });
    // Emitted after the change, so that a listener reading the cell finds the new value.
    emit grid.Cell_Edited(row, column);
}
