#include "commission/CompanionFile.h"

#include "commission/AccessExport.h"
#include "platform/sql/Transaction.h"
#include "platform/values/DateText.h"
#include "platform/values/Failure.h"
#include "platform/values/Files.h"
#include "platform/values/NumberText.h"
#include "platform/values/Rounding.h"
#include "platform/values/Text.h"

#include <QFileInfo>

namespace {

double To_Number(const QString& text, const char* column)
{
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    if (!isNumber || !qIsFinite(number))
        throw Failure(QString("%1 holds a value that is no number").arg(column));
    return number;
}

SqlValue To_Value(const std::optional<QString>& field, const CompanionColumn& column)
{
    if (!field)
        return {};
    QString text = *field;
    switch (column.kind) {
    case CompanionColumn::Number:
        return To_Number(text, column.name);
    case CompanionColumn::Money:
        if (const std::optional<Currency> exact = Parse_Number(text))
            return exact;
        return To_Currency(To_Number(text, column.name));
    case CompanionColumn::Day:
        return text.left(10);
    case CompanionColumn::Text:
        while (text.endsWith(u' '))
            text.chop(1);
        break;
    case CompanionColumn::WholeText:
        break;
    }
    return text;
}

void Read_Own_Table(Database& db, const QString& table, const QStringList& columns, const RowReader& read)
{
    const std::vector<Database::ColumnInfo> stored = db.Columns_Of(table);
    std::vector<bool> isMoney;
    for (const QString& column : columns) {
        const auto found =
            std::ranges::find_if(stored, [&](const auto& c) { return Is_Same_Text(c.name, column); });
        if (found == stored.end())
            throw Failure(stored.empty() ? "no such table" : "no such column: " + column);
        isMoney.push_back(Is_Same_Text(found->type, "CURRENCY"));
    }

    TextRow row(columns.size());
    const QString sql = "SELECT " + columns.join(", ") + " FROM " + table + " ORDER BY rowid";
    for (Statement rows = db.Query(sql); rows.Step();) {
        for (int at = 0; at < columns.size(); ++at) {
            if (isMoney[at] && !rows.Is_Null(at))
                row[at] = Format_Plain(rows.Get_Field_Value<Currency>(at));
            else
                rows.Read(at, row[at]);
        }
        read(row);
    }
}

} // namespace

CompanionFile::CompanionFile(const QString& path, const QString& password) : path(path)
{
    if (QFileInfo::exists(path)) // A missing one is told by the opening.
        Check_Is_File(path);
    if (!Is_Access_File(path))
        ownFormat = Database::Open(path, password, Database::Access::ReadOnly);
}

void CompanionFile::Check_Readable()
{
    if (!ownFormat)
        Read_Rows("MSysObjects", {}, [](const TextRow&) {});
}

void CompanionFile::Read_Rows(const QString& table, const QStringList& columns, const RowReader& read)
{
    try {
        if (ownFormat)
            Read_Own_Table(*ownFormat, table, columns, read);
        else
            Read_Text_Table(Export_Access_Table(path, table), columns, read);
    } catch (const Failure& failure) {
        throw Failure(QString("Cannot read %1 of %2: %3").arg(table, path, failure.description),
                      failure.number);
    }
}

void CompanionFile::Copy_Table(Database& copy, const QString& table,
                               const std::vector<CompanionColumn>& columns, QDate month)
{
    QStringList names;
    QStringList declarations;
    for (const CompanionColumn& column : columns) {
        const bool isText = column.kind == CompanionColumn::Text ||
                            column.kind == CompanionColumn::WholeText || column.kind == CompanionColumn::Day;
        names << column.name;
        declarations << names.last() + (isText ? " TEXT COLLATE NOCASE" : " NUMERIC");
    }
    const auto day =
        std::ranges::find(columns, CompanionColumn::Day, &CompanionColumn::kind) - columns.begin();
    const QString monthPrefix = Format_Date(month, u"yyyy-MM-");

    Transaction transaction(copy);
    copy.Execute("CREATE TABLE " + table + " (" + declarations.join(", ") + ")");
    Statement insert =
        copy.Prepare("INSERT INTO " + table + " VALUES (" + QStringList(names.size(), "?").join(", ") + ")");
    Read_Rows(table, names, [&](const TextRow& row) {
        if (month.isValid() && !row.at(day).value_or(QString()).startsWith(monthPrefix))
            return;
        for (int at = 0; at < names.size(); ++at)
            insert.Bind(at, To_Value(row[at], columns[at]));
        insert.Run();
    });
    transaction.Commit();
}

CompanionCodes First_Codes(Database& copy, const QString& sql, const SqlValues& values)
{
    CompanionCodes codes;
    for (Statement rows = copy.Query(sql, values); rows.Step();) {
        const int employeeCode = rows.Get_Field_Value<int>(0);
        if (!rows.Is_Null(0) && !codes.contains(employeeCode))
            codes.insert(employeeCode, rows.Get_Field_Value<int>(1));
    }
    return codes;
}

CompanionCodes Read_Codes(CompanionFile& file, const QString& table, const char* codeColumn)
{
    Database copy = Database::In_Memory();
    file.Copy_Table(copy, table, {{"EmployeeCode"}, {codeColumn}});
    return First_Codes(copy, "SELECT * FROM " + table + " ORDER BY rowid");
}
