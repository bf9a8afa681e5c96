#pragma once

#include "platform/sql/TableSchema.h"

#include <array>
#include <functional>

/// How a member's type is declared in a table.
template <class T>
inline constexpr const char* declarationOf = declarationOf<typename T::value_type>; // An optional.
// clang-format off
template <> inline constexpr const char* declarationOf<bool> = "YESNO NOT NULL DEFAULT 0";
template <> inline constexpr const char* declarationOf<int> = "INTEGER";
template <> inline constexpr const char* declarationOf<float> = "SINGLE";
template <> inline constexpr const char* declarationOf<double> = "DOUBLE";
template <> inline constexpr const char* declarationOf<Currency> = "CURRENCY";
template <> inline constexpr const char* declarationOf<QString> = "TEXT COLLATE NOCASE";
template <> inline constexpr const char* declarationOf<QByteArray> = "BLOB";
template <> inline constexpr const char* declarationOf<QDate> = "DATE";
template <> inline constexpr const char* declarationOf<QDateTime> = "DATETIME";
// clang-format on

/// Ties a column to a member of a record.
template <class Record>
struct Field {
    template <class T>
    Field(const char* name, T Record::*member)
        : column{name, declarationOf<T>},
          get([member](const Record& record) { return SqlValue(record.*member); }),
          read([member](Record& record, const Statement& row, int at) { row.Read(at, record.*member); })
    {
    }

    /// The field of a part of the record; `partOf` finds that part.
    template <class Part, class PartOf>
    Field(const Field<Part>& inner, const QString& suffix, PartOf partOf)
        : column{inner.column.name + suffix, inner.column.declaration},
          get([get = inner.get, partOf](const Record& record) { return get(partOf(record)); }),
          read([read = inner.read, partOf](Record& record, const Statement& row, int at) {
              read(partOf(record), row, at);
          })
    {
    }

    /// The engine gives the column its value when a record that holds 0 there is inserted.
    [[nodiscard]] Field Numbered_By_Engine() const
    {
        Field numbered = *this;
        numbered.column.numberedByEngine = true;
        return numbered;
    }

    TableSchema::Column column;
    std::function<SqlValue(const Record&)> get;
    std::function<void(Record&, const Statement&, int)> read;
};

template <class Record>
using Fields = std::vector<Field<Record>>;

/// The fields of a struct held inside the record, each column name followed by `suffix`.
template <class Record, class Part>
Fields<Record> Nested(Part Record::*part, const Fields<Part>& fields, const QString& suffix = {})
{
    Fields<Record> nested;
    for (const Field<Part>& field : fields)
        nested.emplace_back(
            field, suffix, [part](auto& record) -> auto& { return record.*part; });
    return nested;
}

/// The fields of each element of an array. The columns end in 1, 2, 3 ... or in the given suffixes.
template <class Record, class Part, std::size_t count>
Fields<Record> Repeated(std::array<Part, count> Record::*parts, const Fields<Part>& fields,
                        const QStringList& suffixes = {})
{
    Fields<Record> repeated;
    for (std::size_t i = 0; i < count; ++i) {
        const QString suffix = suffixes.value(i, QString::number(i + 1));
        for (const Field<Part>& field : fields)
            repeated.emplace_back(
                field, suffix, [ parts, i ](auto& record) -> auto& { return (record.*parts)[i]; });
    }
    return repeated;
}
