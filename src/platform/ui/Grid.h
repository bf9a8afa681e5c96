#pragma once

#include "platform/ui/GridView.h"

/// A table with a record in each row. What the user enters goes straight into the record's member.
template <class Record>
class Grid : public GridView {
public:
    Grid(const QString& name, std::vector<GridColumn<Record>> columns)
        : GridView(name, {columns.begin(), columns.end()}), columns(std::move(columns))
    {
    }

    [[nodiscard]] const std::vector<Record>& Rows() const { return rows; }
    [[nodiscard]] const Record& At(int row) const { return rows.at(row); }
    /// Null when no row is current.
    [[nodiscard]] const Record* Current() const { return Current_Row() < 0 ? nullptr : &At(Current_Row()); }

    /// The first row whose member has the value, or -1.
    template <class Member, class Value>
    [[nodiscard]] int Find(Member member, const Value& value) const
    {
        const auto found = std::ranges::find(rows, value, member);
        return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
    }

    void Set_Rows(std::vector<Record> records)
    {
        Change_All([&] { rows = std::move(records); });
    }
    void Set_Row(int row, Record record)
    {
        Change_Row(row, [&] { rows.at(row) = std::move(record); });
    }
    void Append(Record record)
    {
        Change_By_Inserting(Row_Count(), [&] { rows.push_back(std::move(record)); });
    }
    void Remove(int row)
    {
        Change_By_Removing(row, [&] { rows.erase(rows.begin() + row); });
    }

    /// Adjusts the style of all of a row's cells, as for a bold total row.
    void Set_Row_Style(std::function<void(const Record&, CellStyle&)> adjust) { restyle = std::move(adjust); }

    [[nodiscard]] int Row_Count() const override { return static_cast<int>(rows.size()); }
    [[nodiscard]] Cell Cell_At(int row, int column) const override { return columns[column].get(rows[row]); }
    [[nodiscard]] CellStyle Style_At(int row, int column) const override
    {
        CellStyle style = columns[column].style;
        if (columns[column].restyle)
            columns[column].restyle(rows[row], style);
        if (restyle)
            restyle(rows[row], style);
        return style;
    }

private:
    void Set_Cell(int row, int column, const Cell& value) override { columns[column].set(rows[row], value); }

    void Reorder(const std::vector<int>& order) override
    {
        std::vector<Record> sorted;
        sorted.reserve(rows.size());
        for (const int row : order)
            sorted.push_back(std::move(rows[row]));
        rows = std::move(sorted);
    }

    std::vector<GridColumn<Record>> columns;
    std::vector<Record> rows;
    std::function<void(const Record&, CellStyle&)> restyle;
};

/// A grid to pick a row from. A click on a heading sorts it, unless `Sorting::Off` is given.
template <class Record>
class List : public Grid<Record> {
public:
    List(const QString& name, std::vector<GridColumn<Record>> columns,
         GridView::Sorting sorting = GridView::Sorting::ByHeading)
        : Grid<Record>(name, std::move(columns))
    {
        this->Behave_As_List(sorting);
    }
};
