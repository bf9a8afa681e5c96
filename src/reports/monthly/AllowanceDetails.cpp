/*
 * Writes allowances as text, either one line for each employee or one line of totals for the firm.
 * Both ways share the monthAllowances SQL, the paidEmployees subquery and the same formatting of
 * items. The lines for employees replace the whole content of the ledger work table, while the
 * totals are returned and nothing is stored.
 */
#include "reports/monthly/AllowanceDetails.h"

#include "database/tables/WorkTables.h"
#include "platform/sql/Transaction.h"
#include "platform/values/Failure.h"
#include "platform/values/NumberText.h"

#include <map>

namespace {

// The numbered marks let firm and month be bound once, although paidEmployees uses them again.
const QString monthAllowances =
    " FROM WagesRegisterAllowances W LEFT JOIN Allowances A ON A.ID = W.AllowanceID"
    " WHERE W.FirmID = ?1 AND W.WageDate = ?2";
const QString paidEmployees = "(SELECT EmployeeID FROM WagesRegister WHERE FirmID = ?1 AND WageDate = ?2)";

/// From a row that begins with the allowance's name and amount.
QString Read_Item(const Statement& row)
{
    // The columns are read by position, so each query must select the name first and the amount
    // second.
    return row.Get_Field_Value<QString>(0) + u'-' + Format_Plain(row.Get_Field_Value<Currency>(1));
}

QString Join_Items(const QStringList& items)
{
    return items.join(" : ").trimmed();
}

} // namespace

void Update_Allowance_Details(Database& db, const MonthChoice& choice)
{
    In_Routine(monthReportLabel, "Update_Allowance_Details", [&] {
        const QString sql = "SELECT A.Name, W.Amount, W.EmployeeID" + monthAllowances +
                            " AND W.EmployeeID IN " + paidEmployees + " ORDER BY A.Name, W.rowid";
        std::map<int, QStringList> itemsByEmployee;
        // The rows come sorted by allowance, not by employee; the map gathers them, keeps each
        // list in name order and yields the employees by rising ID.
        for (Statement rows = db.Query(sql, {choice.firmID, choice.month}); rows.Step();)
            itemsByEmployee[rows.Get_Field_Value<int>(2)] << Read_Item(rows);

        std::vector<LedgerWorkRow> lines;
        lines.reserve(itemsByEmployee.size());
        for (const auto& [employeeID, items] : itemsByEmployee)
            lines.push_back({.EmployeeID = employeeID, .Description = Join_Items(items)});

        // Deletion and insertion are committed together, so the old lines are not given up without
        // the new ones.
        Transaction transaction(db);
        ledgerWorkTable.Delete_All(db);
        ledgerWorkTable.Insert(db, lines);
        transaction.Commit();
    });
}

QString Get_AllowanceDetails(Database& db, const MonthChoice& choice)
{
    return In_Routine(monthReportLabel, "Get_AllowanceDetails", [&] {
        const SqlValues month{choice.firmID, choice.month};
        // One allowance of an employee with wages is enough to go on; without any the text is
        // empty.
        if (!db.Value<bool>("SELECT 1" + monthAllowances + " AND W.EmployeeID IN " + paidEmployees, month))
            return QString();
        const QString sql =
            "SELECT A.Name, SUM(W.Amount)" + monthAllowances + " GROUP BY A.Name ORDER BY A.Name";
        QStringList items;
        for (Statement rows = db.Query(sql, month); rows.Step();)
            items << Read_Item(rows);
        return Join_Items(items);
    });
}
