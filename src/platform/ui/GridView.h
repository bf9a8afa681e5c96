#pragma once

#include "platform/ui/GridColumn.h"

#include <QPointer>
#include <QTableView>

class DateBox;
class GridModel;

/// All of a grid that does not depend on its record type; see Grid. Rows and columns count from 0.
/// Its signals come from what the user does, never from the program's own changes.
class GridView : public QTableView {
    Q_OBJECT
public:
    enum class Sorting { Off, ByHeading };

    /// Qt also asks while the grid is being built and destroyed, when there are no records.
    [[nodiscard]] virtual int Row_Count() const { return 0; }
    [[nodiscard]] virtual Cell Cell_At(int row, int column) const = 0;
    [[nodiscard]] virtual CellStyle Style_At(int row, int column) const = 0;
    [[nodiscard]] QString Text_At(int row, int column) const;
    [[nodiscard]] const std::vector<ColumnHeading>& Headings() const { return headings; }

    /// -1 when there is none.
    [[nodiscard]] int Current_Row() const { return currentIndex().row(); }
    /// Row -1 leaves no row current.
    void Set_Current(int row, int column = 0);
    void Focus_Cell(int row, int column);

    /// A locked grid takes no input, but can still be scrolled and read.
    void Set_Locked(bool locked);
    [[nodiscard]] bool Is_Locked() const { return locked; }

    /// The number of rows that the grid asks its layout to make room for.
    void Set_Visible_Rows(int rows);

    /// For a grid that is filled column by column: Enter ends an entry, and the next begins the one below.
    void Let_Enter_Move_Down() { enterMovesDown = true; }

    enum class SortOrder { Ascending, Toggle };
    /// Reorders the records themselves. Equal rows keep their order, and the current one stays current.
    void Sort_ListView(int column, SortOrder order);

    [[nodiscard]] QSize sizeHint() const override;

signals:
    void Cell_Edited(int row, int column);
    void Button_Clicked(int row, int column);
    /// A row was clicked or reached with the keys.
    void Row_Chosen(int row);
    /// A double click or Enter in a list.
    void Row_Activated(int row);

protected:
    GridView(const QString& name, std::vector<ColumnHeading> headings);

    /// Whole rows are selected, and Enter activates one.
    void Behave_As_List(Sorting sorting);

    virtual void Set_Cell(int row, int column, const Cell& value) = 0;
    /// Row `i` becomes the former row `order[i]`.
    virtual void Reorder(const std::vector<int>& order) = 0;

    // The records may only change inside these.
    void Change_All(const std::function<void()>& change);
    void Change_Row(int row, const std::function<void()>& change);
    void Change_By_Inserting(int row, const std::function<void()>& change);
    void Change_By_Removing(int row, const std::function<void()>& change);

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class GridModel;

    /// Widens number columns to hold the values of these rows: an amount is never cut short.
    void Make_Room_For(int firstRow, int endRow);
    void Stretch_Widest_Column();
    void Handle_Enter();
    void Edit_Cell_Below();
    void Press_Button(const QModelIndex& index);
    /// The next cell that takes input, in reading order; not valid after the last.
    [[nodiscard]] QModelIndex Next_Entry_Cell() const;
    [[nodiscard]] int Natural_Width(int column) const;
    /// The editor of a date cell that holds a text that is no date, if one is open.
    [[nodiscard]] DateBox* Unreadable_Editor() const;

    std::vector<ColumnHeading> headings;
    GridModel* gridModel;
    int visibleRows = 8;
    std::optional<int> rowAtPress;    ///< Until the press has counted as a click.
    QPointer<DateBox> refusingEditor; ///< From a press that it refused until the release.
    bool locked = false;
    bool isList = false;
    bool enterMovesDown = false;
    bool afterEnter = false;
    bool descending = true; ///< So that the first click sorts upwards.
};
