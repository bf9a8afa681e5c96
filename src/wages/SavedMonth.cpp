/*
 * Stores, reloads and deletes a whole month: the wage rows, their allowances, the monthly record
 * and the professional tax summary. Save_Month first works out the record's totals, then replaces
 * the month in each of the four tables within one transaction. Load_Saved_Register reads the rows
 * back with their names and allowances and renews the two totals that are not stored. The details
 * beside the register come from Load_Month_Details, which falls back on Clear_Month_Details for a
 * month without a record.
 */
#include "wages/SavedMonth.h"

#include "platform/sql/Transaction.h"
#include "platform/values/Failure.h"
#include "platform/values/NumberText.h"
#include "wages/Calculation.h"
#include "wages/MonthTotals.h"

#include <QHash>

namespace {

// A date listed here is never left empty by Load_Month_Details. Challan_ChequeDate is not among
// them: it gets today's date in a new month but may stay empty in a saved one.
constexpr std::array requiredDates{&MonthlyRecord::Challan_PaymentDate,
                                   &MonthlyRecord::ProfTax_ChallanDate,
                                   &MonthlyRecord::ProfTax_Report_Date,
                                   &MonthlyRecord::CoveringLetter_Date,
                                   &MonthlyRecord::Form5_Date,
                                   &MonthlyRecord::Form10_Date,
                                   &MonthlyRecord::BankStatement_ChequeDate};

/// An allowance that has since been deleted from the master was still paid; it has only lost its name.
QHash<int, std::vector<MonthAllowance>> Load_Month_Allowances(Database& db, const WageMonth& month)
{
    QHash<int, std::vector<MonthAllowance>> allowances;
    const QString sql = "SELECT A.Name, " + wageAllowanceTable.Column_List("W") +
                        " FROM WagesRegisterAllowances W LEFT JOIN Allowances A ON A.ID = W.AllowanceID"
                        " WHERE W.FirmID = ? AND W.WageDate = ? ORDER BY A.Name, W.rowid";
    for (Statement found = db.Query(sql, month.Key()); found.Step();) {
        // The name is column 0, so the allowance's own columns are read from 1 on. Both must
        // change together with the SELECT.
        const MonthAllowance allowance{wageAllowanceTable.Read(found, 1), found.Get_Field_Value<QString>(0)};
        allowances[allowance.EmployeeID].push_back(allowance);
    }
    return allowances;
}

// Deletes before it inserts, so that saving a month twice leaves no duplicates, and an empty list
// simply clears the month. It opens no transaction: the caller must hold one, or a failed insert
// would lose the old rows.
template <class Record>
void Replace_Month(Database& db, const WageMonth& month, const char* routine, const Table<Record>& table,
                   const std::vector<Record>& records)
{
    In_Routine(wagesRegisterLabel, routine, [&] {
        table.Delete(db, WageMonth::condition, month.Key());
        table.Insert(db, records);
    });
}

void Save_Workers_Monthly_Record(Database& db, const WageMonth& month, std::span<const RegisterRow> rows,
                                 const MonthlyRecord& details)
{
    // Copies only the WageRow part of each row. The changes below therefore reach the database but
    // not the rows the caller goes on showing.
    std::vector<WageRow> stored(rows.begin(), rows.end());
    for (WageRow& row : stored) {
        row.WageDate = month.start;
        row.FirmID = month.firmID;
        row.TotalDays = static_cast<float>(month.Days());
        row.WorkingDays_Actual = details.WorkingDays_Actual;
        row.WorkingHoursPerDay_Men = details.WorkingHoursPerDay_Men;
        row.WorkingHoursPerDay_Women = details.WorkingHoursPerDay_Women;
        // The working days include the weekly offs, so these are taken out again: 29.5 days with 4
        // offs are written as 25.5+4.
        const Currency weeklyOff = Shown_Days(row.WeeklyOff);
        row.WDaysFormat =
            Format_Plain(Shown_Days(row.WorkingDays) - weeklyOff) + u'+' + Format_Plain(weeklyOff);
        // A fixed amount is stored only while its switch is on, so a leftover from the master does
        // not get into the month.
        if (!row.IsPFFixedDecutionAmount)
            row.PFFixedDecutionAmount = 0;
        if (!row.IsESIFixedDecutionAmount)
            row.ESIFixedDecutionAmount = 0;
    }
    Replace_Month(db, month, "Save_Workers_Monthly_Record", wagesRegisterTable, stored);
}

void Save_Monthly_Record(Database& db, const WageMonth& month, MonthlyRecord record)
{
    record.WageDate = month.start;
    record.FirmID = month.firmID;
    record.rates = month.rates;
    // The date is carried over from the stored record, whatever the caller passed in. It has to be
    // read before Replace_Month deletes that record.
    record.RemittanceDate = Find_Monthly_Record(db, month).value_or(MonthlyRecord{}).RemittanceDate;
    if (record.Challan_PayMode.isEmpty())
        record.Challan_PayMode = "Cheque";
    Replace_Month(db, month, "Save_Monthly_Record", monthlyRecordTable, {record});
}

void Save_Register_Allowances(Database& db, const WageMonth& month, std::span<const RegisterRow> rows)
{
    std::vector<WageAllowance> stored;
    for (const RegisterRow& row : rows)
        stored.insert(stored.end(), row.allowances.begin(), row.allowances.end());
    for (WageAllowance& allowance : stored) {
        allowance.WageDate = month.start;
        allowance.FirmID = month.firmID;
    }
    // Groups the rows by employee; the stable sort keeps the order of the allowances within each
    // one.
    std::ranges::stable_sort(stored, {}, &WageAllowance::EmployeeID);
    Replace_Month(db, month, "Save_Register_Allowances", wageAllowanceTable, stored);
}

void Save_Monthly_ProfTax(Database& db, const WageMonth& month, std::span<const RegisterRow> rows)
{
    Replace_Month(db, month, "Save_Monthly_ProfTax", monthlyProfTaxTable,
                  {Calculate_ProfTax_Summary(rows, month)});
}

} // namespace

std::vector<RegisterRow> Load_Saved_Register(Database& db, const WageMonth& month)
{
    // The number of employee columns that stand before the wage columns in the SELECT. Adding one
    // there means changing this count and the Read_Row call as well, or the wage fields would be
    // read from the wrong columns.
    constexpr int masterColumns = 6;
    const QString sql = "SELECT E.SlNo, E.OrderingNo, E.Name, E.PFAccountNo, E.Department, E.Designation, " +
                        wagesRegisterTable.Column_List("W") +
                        " FROM WagesRegister W LEFT JOIN Employees E ON E.ID = W.EmployeeID"
                        " WHERE W.FirmID = ? AND W.WageDate = ? ORDER BY E.SlNo, W.rowid";
    auto allowances = Load_Month_Allowances(db, month);
    std::vector<RegisterRow> rows;
    for (Statement found = db.Query(sql, month.Key()); found.Step();) {
        RegisterRow row{wagesRegisterTable.Read(found, masterColumns)};
        found.Read_Row(row.SlNo, row.OrderingNo, row.Name, row.PFAccountNo, row.Department, row.Designation);
        // take moves the list out of the table, so a second wage row of the same employee would
        // get no allowances.
        row.allowances = allowances.take(row.EmployeeID);
        Calculate_Earnings_Deductions(row);
        rows.push_back(std::move(row));
    }
    return rows;
}

MonthlyRecord Clear_Month_Details(QDate today)
{
    MonthlyRecord details{.Challan_ChequeDate = today};
    for (const auto date : requiredDates)
        details.*date = today;
    return details;
}

MonthlyRecord Load_Month_Details(Database& db, const WageMonth& month, QDate today)
{
    const auto saved = In_Routine(wagesRegisterLabel, "FillFields_OtherDetails",
                                  [&] { return Find_Monthly_Record(db, month); });
    MonthlyRecord details = saved.value_or(Clear_Month_Details(today));
    // A saved record can lack some of these dates, and only those are filled in; the others stay
    // as saved.
    for (const auto date : requiredDates) {
        if (!(details.*date).isValid())
            details.*date = today;
    }
    return details;
}

void Save_Month(Database& db, const WageMonth& month, std::span<const RegisterRow> rows,
                MonthlyRecord details)
{
    // The totals must be in the record before it is written. As details is a copy, the caller does
    // not see them.
    Calculate_Month_Totals(details, rows, month);
    Transaction transaction(db);
    Save_Workers_Monthly_Record(db, month, rows, details);
    Save_Monthly_Record(db, month, details);
    Save_Register_Allowances(db, month, rows);
    Save_Monthly_ProfTax(db, month, rows);
    transaction.Commit();
}

void Delete_Month(Database& db, const WageMonth& month)
{
    // One table more than Save_Month writes: the month's rows in wagesAllDaysTable survive a new
    // save but not a deletion.
    const std::array<const TableSchema*, 5> tables{&wagesRegisterTable, &wagesAllDaysTable,
                                                   &wageAllowanceTable, &monthlyRecordTable,
                                                   &monthlyProfTaxTable};
    Transaction transaction(db);
    for (const TableSchema* table : tables)
        table->Delete(db, WageMonth::condition, month.Key());
    transaction.Commit();
}
