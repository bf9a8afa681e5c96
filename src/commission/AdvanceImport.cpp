/*
 * Brings advances from the billing files into the advance table, one firm and month at a time.
 * Fill_Advance reads a billing data set and appends its rows to those it is given, so several data
 * sets can be gathered by passing the result on. Save_Imported_Advances then replaces the month's
 * earlier import, and Load_Imported_Advances reads it back. The two share one condition, so a save
 * removes the very rows that a load returns.
 */
#include "commission/AdvanceImport.h"

#include "commission/CompanionFile.h"
#include "core/Lookups.h"
#include "database/tables/Advances.h"
#include "platform/sql/Transaction.h"
#include "platform/values/Rounding.h"

namespace {

// Save sets the flag tested here on its rows, which keeps all others out of reach. FirmID carries
// its table name because the joined Employees table has a column of that name too.
const QString importedInMonth =
    "AdvanceDetails.FirmID = ? AND IsFromTarnUlko AND DeductionDate BETWEEN ? AND ?";

} // namespace

ImportedAdvances Load_Imported_Advances(Database& db, const FirmMonth& month)
{
    ImportedAdvances rows;
    Statement stored = db.Query(
        "SELECT E.SlNo, E.ID, E.Name, EntryDate, Type = 'Receipts', Amount, MonthlyDeductDemand, EntryTime "
        "FROM AdvanceDetails JOIN Employees E ON E.ID = EmployeeID WHERE " +
            importedInMonth + " ORDER BY AdvanceDetails.ID",
        {month.firmID, month.start, month.End()});
    while (stored.Step()) {
        ImportedAdvance& row = rows.emplace_back();
        bool isReceipt = false;
        Currency amount;
        // Values are read by position, so their order must follow the SELECT list.
        stored.Read_Row(row.SlNo, row.ID, row.Name, row.date, isReceipt, amount, row.monthlyDeductDemand,
                        row.entryTime);
        (isReceipt ? row.receipt : row.payment) = Round_Half_Away(amount, 2);
    }
    return rows;
}

void Save_Imported_Advances(Database& db, const FirmMonth& month, const ImportedAdvances& rows)
{
    Transaction transaction(db);
    // Shares the transaction with the inserts, so the old rows go only when the new ones are
    // committed.
    advanceTable.Delete(db, importedInMonth, {month.firmID, month.start, month.End()});
    // Asked for once and counted on from there: a first ID of 41 gives 41, 42, 43. Loading sorts
    // by ID and so returns the rows in this order.
    int id = New_ID(db, "ID", advanceTable.Name());
    for (const ImportedAdvance& row : rows) {
        // The receipt decides the type. A receipt of 250 is stored as "Receipts" with 250; a row
        // with both amounts 0 becomes a payment of 0.
        const bool isReceipt = row.receipt != 0;
        advanceTable.Insert(db, {.ID = id++,
                                 .EmployeeID = row.ID,
                                 .FirmID = month.firmID,
                                 .EntryDate = row.date,
                                 .DeductionDate = row.date,
                                 .EntryTime = row.entryTime,
                                 .Type = isReceipt ? "Receipts" : "Payments",
                                 .Amount = isReceipt ? row.receipt : row.payment,
                                 .MonthlyDeductDemand = row.monthlyDeductDemand,
                                 .IsFromTarnUlko = true});
    }
    transaction.Commit();
}

ImportedAdvances Fill_Advance(ImportedAdvances rows, std::span<const Payee> employees, const DataSet& billing,
                              ImportWatch& watch, QDate month)
{
    using enum CompanionColumn::Kind;
    // A data set without a year file adds nothing.
    if (billing.year.isEmpty())
        return rows;
    // Both tables are copied into a database in memory, so that they can be joined and sorted with
    // SQL.
    CompanionFile year(billing.year, billing.password, watch);
    Database copy = Database::In_Memory();
    year.Copy_Table(copy, "CustomerDetails", {{"Code"}, {"EmployeeCode"}});
    year.Copy_Table(copy, "Accounts",
                    {{"Code"},
                     {"EntryDate", Day},
                     {"Amount", Money},
                     {"Mode", WholeText},
                     {"IsAdvance"},
                     {"CustomerDetailsCode"}},
                    month);

    // A repayment only when the whole Mode, case aside, is the word: "Receipt " and "Receipts" are payments.
    Statement entries = copy.Query("SELECT EmployeeCode, EntryDate, Mode = 'Receipt', Amount "
                                   "FROM Accounts A JOIN CustomerDetails C ON C.Code = CustomerDetailsCode "
                                   "WHERE EmployeeCode > 0 AND CustomerDetailsCode > 0 AND IsAdvance "
                                   "ORDER BY CustomerDetailsCode, EntryDate, A.Code");
    while (entries.Step()) {
        int employeeCode = 0;
        QDate date;
        bool isReceipt = false;
        Currency amount;
        entries.Read_Row(employeeCode, date, isReceipt, amount);
        // Billing knows an employee by his SlNo, not by his ID. Entries of people outside the
        // given list are skipped.
        const auto employee = std::ranges::find(employees, employeeCode, &Payee::SlNo);
        if (employee == employees.end())
            continue;
        amount = Round_Half_Away(amount, 2);
        // The full amount also becomes the monthly demand, and the entry time stays empty. A
        // receipt of 1200.456 gives payment 0, receipt 1200.46 and demand 1200.46.
        rows.push_back({*employee, date, isReceipt ? 0 : amount, isReceipt ? amount : 0, amount});
    }
    return rows;
}
