#include "commission/CompanionFile.h"

#include "commission/AccessExport.h"
#include "platform/sql/ReadOnlyScope.h"
#include "platform/sql/Transaction.h"
#include "platform/values/DateText.h"
#include "platform/values/Failure.h"
#include "platform/values/Files.h"
#include "platform/values/NumberText.h"
#include "platform/values/Rounding.h"
#include "platform/values/Text.h"

#include <QFileInfo>

namespace {

/// A billing year's bills, their lines included, export to some 90 bytes a bill: 16 MiB is some 185,000
/// bills, 500 a day. Each export has the whole limit, as only one is held at a time. Once copied, rows can
/// take several times their text (a row that is one line break takes some ten bytes), so the copy has a limit
/// of its own. With what an import makes of its rows, they stay within 256 MiB.
constexpr qint64 largestExportText = qint64(16) << 20;
constexpr qint64 largestCopy = qint64(32) << 20;
constexpr int rowsBetweenLooks = 1024;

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

/// What is read of another product's file is its tables' rows. A view, a trigger or an index on an
/// expression brings SQL that the engine would run for the file, and no reader needs one.
void Check_Only_Tables(Database& db, const QString& path)
{
    const auto refuse = [&](const QString& what) {
        return Failure(
            QString("%1 holds %2: only tables are read from another product's file.").arg(path, what));
    };
    // Each row by its text too, from which the engine builds the schema.
    for (Statement rows = db.Query("SELECT type, name, sql FROM sqlite_master"); rows.Step();) {
        const auto type = rows.Get_Field_Value<QString>(0);
        const auto name = rows.Get_Field_Value<QString>(1);
        const auto sql = rows.Get_Field_Value<QString>(2);
        const bool isTable = type == "table" && sql.startsWith("CREATE TABLE ");
        const bool isIndex =
            type == "index" &&
            (rows.Is_Null(2) ? name.startsWith("sqlite_autoindex_")
                             : sql.startsWith("CREATE INDEX ") || sql.startsWith("CREATE UNIQUE INDEX "));
        if (!isTable && !isIndex)
            throw refuse("the " + type + " " + name);
    }
    // Now that the schema is only tables and indexes, the engine says which of the indexes are on more than
    // columns.
    for (const auto& table : db.Values<QString>("SELECT name FROM pragma_table_list WHERE schema = 'main'")) {
        for (Statement indexes = db.Query("SELECT name, partial FROM pragma_index_list(?)", {table});
             indexes.Step();) {
            const auto index = indexes.Get_Field_Value<QString>(0);
            if (indexes.Get_Field_Value<bool>(1) ||
                db.Value<bool>("SELECT EXISTS (SELECT 1 FROM pragma_index_xinfo(?) WHERE cid = -2)", {index}))
                throw refuse("the index " + index);
        }
    }
}

/// With the limits of a report template's SQL, as the file may be anyone's.
void Read_Own_Table(Database& db, const ImportWatch& watch, const QString& table, const QStringList& columns,
                    const RowReader& read)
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
    const ReadOnlyScope scope(
        db, {.longestValue = userSqlLongestValue, .isOverdue = [&] { return watch.Is_Overdue(); }});
    try {
        for (Statement rows = db.Query(sql); rows.Step();) {
            for (int at = 0; at < columns.size(); ++at) {
                if (isMoney[at] && !rows.Is_Null(at))
                    row[at] = Format_Plain(rows.Get_Field_Value<Currency>(at));
                else
                    rows.Read(at, row[at]);
            }
            read(row);
        }
    } catch (const Failure& failure) {
        if (scope.Was_Stopped())
            throw Failure(watch.Overdue().description, failure.number);
        if (ReadOnlyScope::Is_Too_Long(failure))
            throw Failure(QString("it holds a text longer than %1 bytes").arg(userSqlLongestValue),
                          failure.number);
        throw;
    }
}

} // namespace

ImportWatch::ImportWatch(const Clock& clock) : ImportWatch(clock, userSqlSeconds) {}

ImportWatch::ImportWatch(const Clock& clock, int seconds) : time(clock, seconds, TimeLimit::Runs::InStretches)
{
}

Failure ImportWatch::Overdue() const
{
    return Failure("it was " + time.Stopped_After());
}

void ImportWatch::Check_Time() const
{
    if (Is_Overdue())
        throw Overdue();
}

ImportWatch::Stretch::Stretch(ImportWatch& watch) : time(watch.time), isOwn(!time.Is_Running())
{
    time.Start();
}

ImportWatch::Stretch::~Stretch()
{
    if (isOwn)
        time.Stop();
}

CompanionFile::CompanionFile(const QString& path, const QString& password, ImportWatch& watch)
    : path(path), watch(watch)
{
    const ImportWatch::Stretch opening(watch);
    if (QFileInfo::exists(path)) // A missing one is told by the opening.
        Check_Is_File(path);
    if (!Is_Access_File(path)) {
        ownFormat = Database::Open_Outside_File(path, password, Database::Access::ReadOnly,
                                                [&](Database& db) { Check_Only_Tables(db, path); });
    }
}

void CompanionFile::Check_Readable()
{
    if (!ownFormat)
        Read_Rows("MSysObjects", {}, [](const TextRow&) {});
}

void CompanionFile::Read_Rows(const QString& table, const QStringList& columns, const RowReader& read)
{
    // Copying the rows can take longer than reading them.
    const ImportWatch::Stretch reading(watch);
    int count = 0;
    const RowReader timed = [&](const TextRow& row) {
        if (++count % rowsBetweenLooks == 0)
            watch.Check_Time();
        read(row);
    };
    try {
        watch.Check_Time();
        if (ownFormat) {
            Read_Own_Table(*ownFormat, watch, table, columns, timed);
        } else {
            const QByteArray text = Export_Access_Table(path, table, watch.Time_Left(), largestExportText);
            Read_Text_Table(text, columns, timed);
        }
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
    copy.Limit_Size(largestCopy);
    copy.Execute("CREATE TABLE " + table + " (" + declarations.join(", ") + ")");
    Statement insert =
        copy.Prepare("INSERT INTO " + table + " VALUES (" + QStringList(names.size(), "?").join(", ") + ")");
    Read_Rows(table, names, [&](const TextRow& row) {
        if (month.isValid() && !row.at(day).value_or(QString()).startsWith(monthPrefix))
            return;
        for (int at = 0; at < names.size(); ++at)
            insert.Bind(at, To_Value(row[at], columns[at]));
        try {
            insert.Run();
        } catch (const Failure& failure) {
            if (Database::Is_Full(failure))
                throw Failure(QString("its rows would take more than %1 MiB").arg(largestCopy >> 20));
            throw;
        }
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
