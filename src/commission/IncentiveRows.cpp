/*
 * Loads, replaces and sums a firm's incentive rows for a month. What is loaded after a save holds
 * only people who earned something, as the blank list of working employees is built only while the
 * month has no stored row.
 */
#include "commission/IncentiveRows.h"

#include "core/Lookups.h"
#include "database/tables/Commissions.h"
#include "platform/sql/Transaction.h"

namespace {

constexpr const char* ofMonth = "FirmID = ? AND EntryDate = ?";

} // namespace

MonthRows<IncentiveRow> Load_Incentive_Rows(Database& db, const FirmMonth& month)
{
    if (Get_RecordsCount(db, billCommissionTable.Name(), ofMonth, {month.firmID, month.start}) == 0)
        return {Blank_Rows<IncentiveRow>(db, month)};
    IncentiveRows rows;
    // Names and numbers come from Employees as it stands now, so a stored row without its employee
    // is left out, though the month still counts as saved.
    Statement stored = db.Query(
        "SELECT E.SlNo, E.ID, E.Name, Amount_Bill, Amount_Packing, Amount_Processing, Amount_Roasting "
        "FROM Month_Bill_Inventory_Commission C JOIN Employees E ON E.ID = C.EmployeeID "
        "WHERE E.FirmID = ? AND EntryDate = ? ORDER BY E.SlNo",
        {month.firmID, month.start});
    while (stored.Step()) {
        IncentiveRow& row = rows.emplace_back();
        stored.Read_Row(row.SlNo, row.ID, row.Name, row.bill, row.packing, row.processing, row.roasting);
    }
    return {rows, true};
}

void Save_Incentive_Rows(Database& db, const FirmMonth& month, const IncentiveRows& rows)
{
    std::vector<BillInventoryCommission> earned;
    for (const IncentiveRow& row : rows) {
        // The sum decides: a row with bill -5 and packing 8 is kept, one with all zeros is not.
        if (row.Total() > 0) {
            earned.push_back({month.firmID, month.start, row.ID, row.bill, row.packing, row.processing,
                              row.roasting, row.Total()});
        }
    }
    Transaction transaction(db);
    billCommissionTable.Delete(db, ofMonth, {month.firmID, month.start});
    billCommissionTable.Insert(db, earned);
    transaction.Commit();
}

IncentiveRow Calculate_Bill_Totals(const IncentiveRows& rows)
{
    IncentiveRow total{{.Name = "TOTAL"}};
    for (const IncentiveRow& row : rows) {
        total.bill += row.bill;
        total.packing += row.packing;
        total.processing += row.processing;
        total.roasting += row.roasting;
    }
    return total;
}
