#pragma once

#include "platform/sql/Field.h"

#include <span>

/// The columns of an index, as in "FirmID, WageDate".
struct Index {
    const char* columns;
};

/// A table of records. Its columns are listed once, and every statement is derived from that list.
template <class Record>
class Table : public TableSchema {
public:
    /// Each of `parts` is a Field, a list of Fields or an Index.
    template <class... Parts>
    explicit Table(const char* name, const Parts&... parts) : TableSchema(name)
    {
        (Add(parts), ...);
    }

    /// `clauses` follows the table's name: "WHERE FirmID = ? ORDER BY SlNo". Stored order is the default.
    [[nodiscard]] std::vector<Record> Select(Database& db, const QString& clauses = {},
                                             const SqlValues& values = {}) const
    {
        std::vector<Record> records;
        for (Statement rows = db.Query(Select_Sql(clauses), values); rows.Step();)
            records.push_back(Read(rows));
        return records;
    }

    [[nodiscard]] std::optional<Record> First(Database& db, const QString& clauses = {},
                                              const SqlValues& values = {}) const
    {
        Statement rows = db.Query(Select_Sql(clauses) + " LIMIT 1", values);
        return rows.Step() ? std::optional(Read(rows)) : std::nullopt;
    }

    /// Throws when no row has this ID.
    [[nodiscard]] Record By_ID(Database& db, int id) const
    {
        std::optional<Record> record = First(db, "WHERE ID = ?", {id});
        if (!record)
            Throw_Missing(id);
        return std::move(*record);
    }

    /// Reads a record from a statement that selects Column_List(), beginning at `firstColumn`.
    [[nodiscard]] Record Read(const Statement& row, int firstColumn = 0) const
    {
        Record record{};
        for (const Field<Record>& field : fields)
            field.read(record, row, firstColumn++);
        return record;
    }

    void Insert(Database& db, std::span<const Record> records) const
    {
        Statement insert = db.Prepare(Insert_Sql());
        for (const Record& record : records) {
            Bind(insert, record);
            insert.Run();
        }
    }

    void Insert(Database& db, const Record& record) const { Insert(db, std::span(&record, 1)); }

    /// Writes every column of the rows that meet the condition, and returns how many there were.
    int Update(Database& db, const Record& record, const QString& condition, const SqlValues& values) const
    {
        SqlValues all = Values_Of(record);
        all.insert(all.end(), values.begin(), values.end());
        return db.Execute(Update_Sql(condition), all);
    }

    /// Throws when no row has the record's ID, so that a save into nothing never passes for done.
    void Update_By_ID(Database& db, const Record& record) const
    {
        if (Update(db, record, "ID = ?", {record.ID}) == 0)
            Throw_Missing(record.ID);
    }

    [[nodiscard]] SqlValues Values_Of(const Record& record) const
    {
        SqlValues values;
        for (const Field<Record>& field : fields)
            values.push_back(field.get(record));
        return values;
    }

private:
    void Add(const Index& index) { indexes << index.columns; }
    void Add(const Field<Record>& field)
    {
        fields.push_back(field);
        columns.push_back(field.column);
    }
    void Add(const Fields<Record>& list)
    {
        for (const Field<Record>& field : list)
            Add(field);
    }

    void Bind(Statement& statement, const Record& record) const
    {
        int parameter = 0;
        for (const Field<Record>& field : fields)
            statement.Bind(parameter++, field.get(record));
    }

    Fields<Record> fields;
};
