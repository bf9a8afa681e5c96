#pragma once

#include "platform/sql/Database.h"

#include <optional>

/// A table's name, columns and indexes: all that can be done without knowing its record type.
class TableSchema {
public:
    struct Column {
        QString name;
        const char* declaration;
        bool numberedByEngine = false;
    };

    [[nodiscard]] const QString& Name() const { return name; }
    [[nodiscard]] const std::vector<Column>& Columns() const { return columns; }
    /// "a, b, c", or "E.a, E.b, E.c" with an alias.
    [[nodiscard]] QString Column_List(const QString& alias = {}) const;

    struct IndexDefinition {
        QString name;
        QString sql; ///< As the schema stores it.
        bool operator==(const IndexDefinition&) const = default;
    };
    [[nodiscard]] std::vector<IndexDefinition> Indexes() const;
    /// Whether the engine keeps indexes of its own, without text in the schema, for a UNIQUE column or a
    /// PRIMARY KEY other than the row number.
    [[nodiscard]] bool Has_Automatic_Indexes() const;

    /// The columns of a stored table, when `sql`, its definition in the schema, is the one that Create
    /// and Add_Column write for some of the described columns; nothing for any other definition.
    [[nodiscard]] std::optional<QStringList> Columns_Defined_By(const QString& sql) const;

    void Create(Database& db) const;
    /// Makes those of the table's indexes whose names are not among `present`.
    void Create_Indexes(Database& db, const QStringList& present = {}) const;
    /// Adds one of the described columns to a stored table that lacks it.
    void Add_Column(Database& db, const QString& column) const;

    /// Both return the number of rows deleted.
    int Delete(Database& db, const QString& condition, const SqlValues& values) const;
    int Delete_All(Database& db) const;

protected:
    explicit TableSchema(QString name) : name(std::move(name)) {}

    [[nodiscard]] QString Select_Sql(const QString& clauses) const;
    [[nodiscard]] QString Insert_Sql() const;
    [[nodiscard]] QString Update_Sql(const QString& condition) const;
    [[noreturn]] void Throw_Missing(int id) const;

    QString name;
    std::vector<Column> columns;
    QStringList indexes;
};
