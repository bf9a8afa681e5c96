/*
 * Prepares a ledger for printing in one of two layouts, chosen by whether the client prints on A5.
 * Either way the lines go into the work table first, and the returned request names the template,
 * the table and the heading formulas. The A5 layout finds firm, employee and balance in each row,
 * while the other is given the employee's name in its sub-title.
 */
#include "advances/LedgerPrint.h"

#include "core/Client.h"
#include "core/Lookups.h"
#include "core/Session.h"
#include "database/tables/WorkTables.h"
#include "platform/sql/Transaction.h"
#include "platform/values/NumberText.h"
#include "platform/values/Rounding.h"

namespace {

constexpr const char* label = "Advance Ledger";

/// Each line is written over a copy of `common`, with its amounts as they are shown.
void Write_Lines(Database& db, std::span<const LedgerLine> lines, const LedgerWorkRow& common)
{
    std::vector<LedgerWorkRow> rows;
    for (const LedgerLine& line : lines) {
        // The reference holds only until the next emplace_back, which may move the rows.
        LedgerWorkRow& row = rows.emplace_back(common);
        // The new row is already counted, so numbering starts at 1.
        row.SlNo = static_cast<int>(rows.size());
        row.Particulars = line.particulars;
        row.Payments = Round_Half_Away(line.payment, 2);
        row.Receipts = Round_Half_Away(line.receipt, 2);
        row.Balance = Round_Half_Away(line.balance, 2);
    }
    // The table holds one ledger at a time, so the previous lines go, whoever they were for. Both
    // steps share a transaction, so the old lines are not given up without the new ones.
    Transaction transaction(db);
    ledgerWorkTable.Delete_All(db);
    ledgerWorkTable.Insert(db, rows);
    transaction.Commit();
}

void Update_Records(Database& db, const PrintedLedger& ledger)
{
    // The empty common row leaves firm, description and name at their defaults.
    In_Routine(label, "Update_Records", [&] { Write_Lines(db, ledger.lines, {}); });
}

void Update_Advance_Ledger_ZHQ(Database& db, const PrintedLedger& ledger, QDate today)
{
    // The outstanding amount covers all dates, so it can differ from the balance on the last line
    // when the period ends earlier.
    const LedgerWorkRow common{.FirmID = ledger.firmID,
                               .Description = "Balance As On " + Format_Ledger_Date(today) + ": " +
                                              Format_Amount(ledger.outstanding),
                               .Name = ledger.employeeName};
    In_Routine(label, "Update_Advance_Ledger_ZHQ", [&] { Write_Lines(db, ledger.lines, common); });
}

/// How a sub-title words a period, by the bounds that it has.
struct PeriodWording {
    QString both;
    QString onlyFrom;
    QString onlyTo;

    [[nodiscard]] QString Of(LedgerPeriod period) const
    {
        // The choice of wording rests on an empty date being formatted as empty text. With neither
        // bound the result is empty too.
        const QString from = Format_Ledger_Date(period.from);
        const QString to = Format_Ledger_Date(period.to);
        if (from.isEmpty())
            return to.isEmpty() ? QString() : onlyTo.arg(to);
        return to.isEmpty() ? onlyFrom.arg(from) : both.arg(from, to);
    }
};

QString Get_Ledger_SubTitle(const PrintedLedger& ledger)
{
    // The wordings begin with a comma because they follow the employee's name; without a period
    // the sub-title ends at the name.
    const PeriodWording wording{", Date From: %1 To: %2", ", Date From: %1", ", Date To: %1"};
    return "Employee Name: " + ledger.employeeName + wording.Of(ledger.period);
}

QString Get_A5_SubTitle(const PrintedLedger& ledger)
{
    return PeriodWording{"Date b/w %1 To %2", "Date From %1", "Date Up To %1"}.Of(ledger.period);
}

} // namespace

ReportRequest Prepare_Ledger_Report(Session& session, const PrintedLedger& ledger)
{
    Database& db = session.Working_Database();
    // Each branch fills the work table before it builds the request, which carries the table's
    // name and not the lines.
    if (session.Current_Client().Prints_On_A5()) {
        Update_Advance_Ledger_ZHQ(db, ledger, session.clock.Today());
        return {.templateName = "Advance_Ledger_ZHQ_A5.Rpt",
                .table = ledgerWorkTable.Name(),
                .title = "ADVANCE LEDGER",
                .formulas = {{"SubTitle", Get_A5_SubTitle(ledger)},
                             {"FirmName", Get_Firm_Name(db, ledger.firmID)}}};
    }
    Update_Records(db, ledger);
    // This layout is headed by the client's name, not the firm's.
    return {.templateName = "AdvanceLedger.Rpt",
            .table = ledgerWorkTable.Name(),
            .formulas = {{"FirmName", session.gsClientName}, {"SubTitle", Get_Ledger_SubTitle(ledger)}}};
}
