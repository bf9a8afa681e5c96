#include "database/WorkingYear.h"

#include "platform/values/DateText.h"
#include "platform/values/Failure.h"
#include "platform/values/Files.h"

#include <QFile>

QString General_File_Path(const QString& applicationFolder)
{
    return Resolve_Path(applicationFolder, "Data/General.mdb");
}

QString Year_File_Path(const QString& applicationFolder, int openingYear)
{
    return Resolve_Path(applicationFolder, QString("Data/Payroll%1.MDB").arg(openingYear));
}

QString Single_File_Path(const QString& applicationFolder)
{
    return Resolve_Path(applicationFolder, "Data/Payroll.mdb");
}

FinancialYear Make_Financial_Year(int openingYear, const QString& yearCode)
{
    return {yearCode, openingYear, openingYear + 1, QDate(openingYear, 4, 1), QDate(openingYear + 1, 3, 31)};
}

void Set_Basic_Values(Session& session)
{
    In_Routine("Main Module", "Set_Basic_Values", [&] {
        session.gsGeneralDBPath = General_File_Path(session.installation.folder);
        session.gbGeneralDB = QFile::exists(session.gsGeneralDBPath);
        if (!session.gbGeneralDB)
            session.gsDBPath = Single_File_Path(session.installation.folder);
        else if (const auto latest =
                     financialYearTable.First(session.General_Database(), "ORDER BY OpeningYear DESC"))
            Set_Working_Year(session, *latest);
    });
}

void Set_Working_Year(Session& session, const FinancialYear& year)
{
    session.glOpeningYear = year.OpeningYear;
    session.gsYearCode = year.YearCode;
    session.gsOpeningDate = QDate(year.OpeningYear, 4, 1);
    session.gsClosingDate = QDate(year.OpeningYear + 1, 3, 31);
    session.gsDBPath = Year_File_Path(session.installation.folder, year.OpeningYear);
    session.settings.setValue("Financial Year/YearCode", session.gsYearCode);
    session.settings.setValue("Financial Year/OpeningDate", Format_Date(session.gsOpeningDate));
    session.settings.setValue("Financial Year/ClosingDate", Format_Date(session.gsClosingDate));
}

ContributionRates To_Rates(const Contributions& c)
{
    const auto single = [](double rate) { return static_cast<float>(rate); };
    return {single(c.OwnerESI),  single(c.OwnerPF), single(c.AccNo1),  single(c.AccNo2),
            single(c.AccNo10),   single(c.AccNo21), single(c.AccNo22), single(c.StatutoryRate),
            single(c.WorkerESI), single(c.WorkerPF)};
}

ContributionRates Load_Contribution_Rates(Database& db)
{
    return To_Rates(contributionTable.First(db).value_or(Contributions{}));
}
