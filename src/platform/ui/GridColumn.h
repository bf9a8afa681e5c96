#pragma once

#include "platform/ui/Cell.h"

#include <functional>

/// What a column is, apart from the record it shows.
struct ColumnHeading {
    QString title;
    int width = 0; ///< In twips, as a proportion; 0 hides the column.
    CellStyle style;
    bool stretches = false;
    bool sortsAsNumber = false;
};

/// A column of a grid of records. Its value comes from a member or from a function of the record.
///
///     using C = GridColumn<Slab>;
///     C::Number("Gross Salary", 1300, &Slab::GrossSalary, {.maximum = 999999}).Editable()
template <class Record>
struct GridColumn : ColumnHeading {
    template <class Source>
    static GridColumn Text(const QString& title, int width, Source source, int maxLength = 0)
    {
        return Of(title, width, {.kind = CellStyle::Text, .maxLength = maxLength}, source);
    }

    template <class Source>
    static GridColumn Number(const QString& title, int width, Source source, const NumberFormat& format = {})
    {
        return Of(title, width, {.kind = CellStyle::Number, .alignment = Qt::AlignRight, .number = format},
                  source);
    }

    template <class Source>
    static GridColumn Date(const QString& title, int width, Source source,
                           QStringView pattern = u"dd/MM/yyyy")
    {
        return Of(title, width, {.kind = CellStyle::Date, .datePattern = pattern}, source);
    }

    template <class Source>
    static GridColumn Check(const QString& title, int width, Source source)
    {
        return Of(title, width, {.kind = CellStyle::Check}, source);
    }

    /// The choices can also be set in Styled().
    template <class Source>
    static GridColumn Choice(const QString& title, int width, Source source, const QStringList& choices = {})
    {
        return Of(title, width, {.kind = CellStyle::Choice, .choices = choices}, source);
    }

    /// An editable button works only while the grid is not locked; any other always works.
    static GridColumn Button(const QString& title, int width, const QString& caption = {})
    {
        return Of(title, width,
                  {.kind = CellStyle::Button, .alignment = Qt::AlignHCenter, .caption = caption},
                  [](const Record&) { return Cell(); });
    }

    /// The source must be a member, or a function that returns a reference into the record.
    GridColumn Editable() &&
    {
        style.editable = true;
        return *this;
    }
    GridColumn Aligned(Qt::Alignment alignment) &&
    {
        style.alignment = alignment;
        return *this;
    }
    GridColumn Coloured(const QColor& colour) &&
    {
        style.colour = colour;
        return *this;
    }
    /// Takes the room that the other columns leave. Without such a column the widest does.
    GridColumn Stretching() &&
    {
        stretches = true;
        return *this;
    }
    /// For a text column that holds numbers.
    GridColumn Sorted_As_Number() &&
    {
        sortsAsNumber = true;
        return *this;
    }
    /// Adjusts the style row by row.
    GridColumn Styled(std::function<void(const Record&, CellStyle&)> adjust) &&
    {
        restyle = std::move(adjust);
        return *this;
    }

    std::function<Cell(const Record&)> get;
    std::function<void(Record&, const Cell&)> set;
    std::function<void(const Record&, CellStyle&)> restyle;

private:
    template <class Source>
    static GridColumn Of(const QString& title, int width, const CellStyle& style, Source source)
    {
        GridColumn column{{title, width, style}};
        column.get = [source](const Record& record) { return To_Cell(std::invoke(source, record)); };
        using Result = std::invoke_result_t<Source, Record&>;
        if constexpr (std::is_lvalue_reference_v<Result> &&
                      !std::is_const_v<std::remove_reference_t<Result>>) {
            column.set = [source](Record& record, const Cell& cell) {
                std::invoke(source, record) = From_Cell<std::remove_reference_t<Result>>(cell);
            };
        }
        return column;
    }
};
