#include "database/FinancialYears.h"

#include "database/DataFiles.h"
#include "database/SchemaUpdate.h"
#include "database/WorkingYear.h"
#include "platform/values/Failure.h"

#include <QFile>

QString Get_New_YearCode(Database& general)
{
    return In_Routine("Financial Year-Entry", "Get_New_YearCode", [&] {
        const auto greatest =
            general.Value<QString>("SELECT MAX(YearCode COLLATE BINARY) FROM FinancialYear");
        return QString(greatest.isEmpty() ? QChar(u'A') : QChar(greatest.front().unicode() + 1));
    });
}

std::optional<FinancialYear> Find_Year(Database& general, int openingYear)
{
    return financialYearTable.First(general, "WHERE OpeningYear = ?", {openingYear});
}

std::vector<int> Years_By_Code(Database& general)
{
    return general.Values<int>("SELECT OpeningYear FROM FinancialYear ORDER BY YearCode COLLATE BINARY");
}

std::vector<int> Years_As_Stored(Database& general)
{
    return general.Values<int>("SELECT OpeningYear FROM FinancialYear ORDER BY rowid");
}

bool CreateNewDatabase(Session& session, const FinancialYear& year)
{
    const QString path = Year_File_Path(session.installation.folder, year.OpeningYear);
    return In_Routine("New Database", "CreateNewDatabase", [&] {
        if (QFile::exists(path)) {
            // The latest year is opened and checked at every start, so a file that is taken over has to
            // pass both.
            const Database taken = Database::Open_Outside_File(path, session.installation.databasePassword,
                                                               Database::Access::ReadWrite, Check_Own_Schema);
            return false;
        }
        Database& working = session.Working_Database();
        Create_Data_File(path, session.installation.databasePassword, [&](Database& db) {
            for (const QString& definition :
                 working.Values<QString>("SELECT sql FROM sqlite_master WHERE sql NOT NULL AND name NOT LIKE "
                                         "'sqlite_%' ORDER BY rowid"))
                db.Execute(definition);
            Update_Data(working, db, "UserProfile");
            Update_Data(working, db, "MonthCode");
            yearCodeTable.Insert(db, {year.YearCode, year.OpeningDate, year.ClosingDate});
        });
        return true;
    });
}

void Add_Year(Session& session, const FinancialYear& year)
{
    financialYearTable.Insert(session.General_Database(), year);
    if (session.glOpeningYear <= 0)
        Set_Working_Year(session, year);
}

void Delete_Year(Session& session, const FinancialYear& year)
{
    // The row goes first: a listed year without its file could stop the next start.
    financialYearTable.Delete(session.General_Database(), "OpeningYear = ?", {year.OpeningYear});
    QFile file(Year_File_Path(session.installation.folder, year.OpeningYear));
    if (file.exists() && !file.remove()) {
        financialYearTable.Insert(session.General_Database(), year);
        throw Failure(file.fileName() + ": " + file.errorString(), file.error());
    }
}

void Switch_Year(Session& session, const FinancialYear& year)
{
    Database file = Database::Open(Year_File_Path(session.installation.folder, year.OpeningYear),
                                   session.installation.databasePassword);
    Check_Own_Schema(file);
    Set_Working_Year(session, year);
}
