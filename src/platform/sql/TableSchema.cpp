/*
 * Builds a table's SQL text from its list of columns, and runs the statements that need no record
 * type. Join writes each comma-separated part in the order of that list, so values bound or read
 * by position must follow the same order. Definition words a column for both CREATE TABLE and
 * ALTER TABLE, and Columns_Defined_By recognises a stored table by comparing with that same
 * wording.
 */
#include "platform/sql/TableSchema.h"

#include "platform/values/Failure.h"

#include <QHash>

namespace {

// The declaration of a column numbered by the engine is ignored. Any change to this wording makes
// Columns_Defined_By reject tables that were stored with the old one.
QString Definition(const TableSchema::Column& column)
{
    return Quote_Name(column.name) + u' ' +
           (column.numberedByEngine ? "INTEGER PRIMARY KEY AUTOINCREMENT" : column.declaration);
}

template <class Text>
QString Join(const std::vector<TableSchema::Column>& columns, Text text)
{
    QStringList texts;
    for (const TableSchema::Column& column : columns)
        texts << text(column);
    return texts.join(", ");
}

} // namespace

QString TableSchema::Column_List(const QString& alias) const
{
    // An empty alias adds no point: the columns ID and Name give "ID, Name", and with the alias E
    // "E.ID, E.Name".
    const QString prefix = alias.isEmpty() ? alias : alias + u'.';
    return Join(columns, [&](const Column& column) { return prefix + column.name; });
}

std::vector<TableSchema::IndexDefinition> TableSchema::Indexes() const
{
    std::vector<IndexDefinition> definitions;
    for (const QString& index : indexes) {
        // On a table Wages, "FirmID, WageDate" gives the name Wages_by_FirmID_WageDate.
        const QString indexName = name + "_by_" + QString(index).replace(", ", "_");
        definitions.push_back({indexName, "CREATE INDEX " + indexName + " ON " + name + " (" + index + ")"});
    }
    return definitions;
}

bool TableSchema::Has_Automatic_Indexes() const
{
    return std::ranges::any_of(columns, [](const Column& column) {
        // Upper case, because SQL accepts its keywords in either.
        const QString declaration = QString(column.declaration).toUpper();
        return !column.numberedByEngine &&
               (declaration.contains("UNIQUE") || declaration.contains("PRIMARY KEY"));
    });
}

std::optional<QStringList> TableSchema::Columns_Defined_By(const QString& sql) const
{
    // The engine keeps the text of the CREATE statement, and adding a column puts ", " and the
    // column's definition before its closing parenthesis.
    const QString head = "CREATE TABLE " + name + " (";
    if (!sql.startsWith(head) || !sql.endsWith(u')'))
        return std::nullopt;
    QHash<QString, QString> nameOf;
    for (const Column& column : columns)
        nameOf.insert(Definition(column), column.name);
    QStringList present;
    // Splitting at ", " means that a declaration must not contain that text itself, or its pieces
    // match no column and the table is not recognised.
    for (const QStringView definition : QStringView(sql).sliced(head.size()).chopped(1).split(u", ")) {
        const auto found = nameOf.constFind(definition.toString());
        if (found == nameOf.cend() || present.contains(*found))
            return std::nullopt;
        // The result keeps the stored order, in which added columns come last, whatever their
        // place in the described list.
        present << *found;
    }
    return present;
}

void TableSchema::Create(Database& db) const
{
    db.Execute("CREATE TABLE " + name + " (" + Join(columns, Definition) + ")");
    Create_Indexes(db);
}

void TableSchema::Create_Indexes(Database& db, const QStringList& present) const
{
    for (const IndexDefinition& index : Indexes()) {
        if (!present.contains(index.name))
            db.Execute(index.sql);
    }
}

void TableSchema::Add_Column(Database& db, const QString& column) const
{
    const auto found = std::ranges::find(columns, column, &Column::name);
    if (found == columns.end())
        throw Failure(name + " has no column " + column);
    db.Execute("ALTER TABLE " + name + " ADD " + Definition(*found));
}

int TableSchema::Delete(Database& db, const QString& condition, const SqlValues& values) const
{
    return db.Execute("DELETE FROM " + name + " WHERE " + condition, values);
}

int TableSchema::Delete_All(Database& db) const
{
    return db.Execute("DELETE FROM " + name);
}

QString TableSchema::Select_Sql(const QString& clauses) const
{
    // Without this an index could decide the order.
    const bool isOrdered = clauses.contains("ORDER BY");
    // The default order goes at the very end, so clauses with a LIMIT need an ORDER BY of their
    // own. Table::First can still append its LIMIT 1.
    return "SELECT " + Column_List(name) + " FROM " + name + u' ' + clauses +
           (isOrdered ? QString() : " ORDER BY " + name + ".rowid");
}

QString TableSchema::Insert_Sql() const
{
    const auto parameter = [](const Column& column) {
        // An ID of 0 becomes NULL, for which the engine assigns the next number; any other ID is
        // stored as given. There is still one parameter for each column.
        return column.numberedByEngine ? "NULLIF(?, 0)" : "?";
    };
    return "INSERT INTO " + name + " (" + Column_List() + ") VALUES (" + Join(columns, parameter) + ")";
}

QString TableSchema::Update_Sql(const QString& condition) const
{
    const auto assignment = [](const Column& column) { return column.name + " = ?"; };
    // The parameters of SET come before those of the condition, which is why Table::Update appends
    // the condition's values to the record's.
    return "UPDATE " + name + " SET " + Join(columns, assignment) + " WHERE " + condition;
}

void TableSchema::Throw_Missing(int id) const
{
    throw Failure(QString("%1 has no record with the ID %2.").arg(name).arg(id));
}
