#include "database/FirstStart.h"

#include "core/Passwords.h"
#include "core/StoredText.h"
#include "database/DataFiles.h"
#include "database/Schema.h"
#include "database/WorkingYear.h"
#include "database/tables/Users.h"
#include "platform/values/DateText.h"
#include "platform/values/Files.h"
#include "platform/values/Text.h"

#include <QDir>
#include <QScopeGuard>

namespace {

void Fill_First_Year(Database& db, const FinancialYear& year, const QString& administrator,
                     const QString& password)
{
    for (const TableSchema* table : Year_Tables())
        table->Create(db);
    yearCodeTable.Insert(db, {year.YearCode, year.OpeningDate, year.ClosingDate});
    for (int month = 1; month <= 12; ++month)
        monthCodeTable.Insert(db, {Month_Name(month), month});
    contributionTable.Insert(db, defaultContributions);
    constexpr UserRights everyRight{true, true, true, true, true, true, true, true, true,
                                    true, true, true, true, true, true, true, true};
    userProfileTable.Insert(db, {.UserCode = administratorCode,
                                 .UserName = Encode_Text(Proper_Case(administrator)),
                                 .Password = Hash_Password(password),
                                 .rights = everyRight});
}

} // namespace

bool Is_First_Start(const QString& applicationFolder)
{
    return QDir(Resolve_Path(applicationFolder, "Data")).entryList({"*.mdb"}, QDir::Files).isEmpty();
}

void Create_Installation(const Installation& installation, int openingYear,
                         const QString& administratorPassword)
{
    Make_Folder(Resolve_Path(installation.folder, "Data"));
    const FinancialYear year = Make_Financial_Year(openingYear, "A");
    const QString yearFile = Year_File_Path(installation.folder, openingYear);
    installation.Save_If_Missing();
    Create_Data_File(yearFile, installation.databasePassword, [&](Database& db) {
        Fill_First_Year(db, year, installation.administratorName, administratorPassword);
    });
    auto undo = qScopeGuard([&] { QFile::remove(yearFile); });
    Create_Data_File(General_File_Path(installation.folder), installation.databasePassword,
                     [&](Database& db) {
                         financialYearTable.Create(db);
                         financialYearTable.Insert(db, year);
                     });
    undo.dismiss();
}
