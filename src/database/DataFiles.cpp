#include "database/DataFiles.h"

#include "core/Lookups.h"
#include "platform/sql/Transaction.h"
#include "platform/values/Files.h"

#include <QFile>
#include <QScopeGuard>

void Create_Data_File(const QString& path, const QString& password,
                      const std::function<void(Database&)>& fill)
{
    const QString unfinished = path + ".new";
    const auto discard = [&] {
        QFile::remove(unfinished);
        QFile::remove(unfinished + "-journal");
    };
    discard();
    const auto tidy = qScopeGuard(discard);
    {
        Database db = Database::Create(unfinished, password);
        Transaction transaction(db);
        fill(db);
        transaction.Commit();
    }
    QFile::remove(path + "-journal"); // Of an earlier file of that name.
    Replace_File(unfinished, path);
}

void Update_Data(Database& source, Database& destination, const QString& table)
{
    QString field;
    try {
        QStringList columns;
        for (const Database::ColumnInfo& column : source.Columns_Of(table)) {
            field = column.name;
            if (!Is_Field_Exists(destination, table, field))
                throw Failure("no such column: " + field, 1);
            columns << Quote_Name(field);
        }
        field.clear();

        Statement rows = source.Query("SELECT * FROM " + table + " ORDER BY rowid");
        Statement insert =
            destination.Prepare("INSERT INTO " + table + " (" + columns.join(", ") + ") VALUES (" +
                                QStringList(columns.size(), "?").join(", ") + ")");
        while (rows.Step()) {
            for (int column = 0; column < columns.size(); ++column)
                insert.Bind(column, rows.Get_Field_Value<SqlValue>(column));
            insert.Run();
        }
    } catch (const Failure& failure) {
        throw Failure(failure.description, failure.number, "Table: " + table + ", Field: " + field);
    }
}
