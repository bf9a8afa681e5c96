/*
 * Turns an employee's payments and receipts into ledger lines with a running balance.
 */
#include "advances/Ledger.h"

#include "advances/AdvanceEntries.h"
#include "platform/values/DateText.h"

std::vector<LedgerLine> Build_Ledger(std::span<const AdvanceEntry> entries, LedgerPeriod period)
{
    std::vector<LedgerLine> lines;
    Currency balance;
    for (const AdvanceEntry& entry : entries) {
        // Stopping here relies on the order by DeductionDate; in unsorted entries later ones would
        // be lost.
        if (period.to.isValid() && entry.DeductionDate > period.to)
            break;
        const Currency broughtForward = balance;
        const Currency payment = Is_Payment(entry) ? entry.Amount : Currency();
        // One of the two is zero: a receipt of 300 gives payment 0 and receipt 300.
        const Currency receipt = entry.Amount - payment;
        balance += payment - receipt;

        // Earlier entries get no line but have already moved the balance. With 1000 paid before
        // the period and 200 received in it, the lines show 1000 and then 800.
        if (period.from.isValid() && entry.DeductionDate < period.from)
            continue;
        if (period.from.isValid() && lines.empty())
            lines.push_back({.particulars = "Opening Balance.", .balance = broughtForward});
        lines.push_back({Format_Ledger_Date(entry.DeductionDate) + u'.', payment, receipt, balance});
    }
    return lines;
}

std::vector<LedgerLine> Load_Ledger(Database& db, int employeeID, LedgerPeriod period)
{
    return Build_Ledger(
        advanceTable.Select(db, "WHERE EmployeeID = ? ORDER BY DeductionDate, EntryTime, ID", {employeeID}),
        period);
}

QString Format_Ledger_Date(QDate date)
{
    return Format_Date(date, u"dd-MM-yyyy");
}
