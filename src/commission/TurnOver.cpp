#include "commission/TurnOver.h"

#include "commission/CompanionFile.h"
#include "core/Lookups.h"
#include "database/tables/Commissions.h"
#include "platform/sql/Transaction.h"
#include "platform/values/Rounding.h"

namespace {

constexpr const char* ofMonth = "FirmID = ? AND EntryDate = ?";

/// The month's sales by the code of the salesman who received the order.
struct Sales {
    CompanionCodes salesmen;
    QHash<int, Currency> amounts;
    QHash<int, double> grams;
};

template <class Sum>
QHash<int, Sum> Sums_By_Code(Statement rows)
{
    QHash<int, Sum> sums;
    while (rows.Step())
        sums.insert(rows.Get_Field_Value<int>(0), rows.Get_Field_Value<Sum>(1));
    return sums;
}

Sales Read_Sales(const DataSet& billing, ImportWatch& watch, QDate month, bool withGrams)
{
    using enum CompanionColumn::Kind;
    CompanionFile(billing.general, billing.password, watch).Check_Readable();
    CompanionFile year(billing.year, billing.password, watch);
    Database copy = Database::In_Memory();
    year.Copy_Table(copy, "SalesPersons", {{"Code"}, {"EmployeeCode"}, {"Name", Text}});
    // Bills of every month: a line counts by its own date, whatever the date of its bill.
    year.Copy_Table(
        copy, "Bill",
        {{"BillNo"}, {"BillDate", Day}, {"Cancelled"}, {"OrderReceivedByCode"}, {"TotalAmount", Money}});

    const SqlValues days{month, FirmMonth{.start = month}.End()};
    Sales sales;
    sales.salesmen = First_Codes(copy,
                                 "SELECT EmployeeCode, Code FROM SalesPersons WHERE Code IN "
                                 "(SELECT OrderReceivedByCode FROM Bill WHERE BillDate BETWEEN ? AND ?) "
                                 "ORDER BY Name, rowid",
                                 days);
    sales.amounts =
        Sums_By_Code<Currency>(copy.Query("SELECT OrderReceivedByCode, SUM(TotalAmount) FROM Bill "
                                          "WHERE BillDate BETWEEN ? AND ? AND NOT Cancelled GROUP BY 1",
                                          days));
    if (withGrams) {
        year.Copy_Table(copy, "BillDetails", {{"BillNo"}, {"BillDate", Day}, {"Cancelled"}, {"Grams"}},
                        month);
        sales.grams = Sums_By_Code<double>(copy.Query(
            "SELECT OrderReceivedByCode, TOTAL(Grams) FROM BillDetails JOIN "
            "(SELECT DISTINCT BillNo, OrderReceivedByCode FROM Bill WHERE NOT Cancelled) USING (BillNo) "
            "WHERE NOT Cancelled GROUP BY 1"));
    }
    return sales;
}

} // namespace

MonthRows<TurnOverRow> Load_TurnOver(Database& db, const FirmMonth& month)
{
    if (Get_RecordsCount(db, turnOverCommissionTable.Name(), ofMonth, {month.firmID, month.start}) == 0)
        return {Blank_Rows<TurnOverRow>(db, month)};
    TurnOverRows rows;
    Statement stored =
        db.Query("SELECT E.SlNo, E.ID, E.Name, Type, Net_Sales_Amount_OR_Qty, Commission "
                 "FROM Month_Bill_TurnOver_Commission C JOIN Employees E ON E.ID = C.EmployeeID "
                 "WHERE E.FirmID = ? AND EntryDate = ? ORDER BY E.SlNo",
                 {month.firmID, month.start});
    while (stored.Step()) {
        TurnOverRow& row = rows.emplace_back();
        double sales = 0;
        stored.Read_Row(row.SlNo, row.ID, row.Name, row.type, sales, row.commission);
        row.sales = Round_Half_Away(sales);
    }
    return {rows, true};
}

void Save_TurnOver(Database& db, const FirmMonth& month, const TurnOverRows& rows)
{
    std::vector<TurnOverCommission> earned;
    for (const TurnOverRow& row : rows) {
        if (row.commission > 0)
            earned.push_back(
                {month.firmID, month.start, row.ID, row.type, row.sales.To_Double(), row.commission});
    }
    Transaction transaction(db);
    turnOverCommissionTable.Delete(db, ofMonth, {month.firmID, month.start});
    turnOverCommissionTable.Insert(db, earned);
    transaction.Commit();
}

TurnOverRow Calculate_TurnOver_Totals(const TurnOverRows& rows)
{
    TurnOverRow total{{.Name = "TOTAL"}};
    for (const TurnOverRow& row : rows) {
        total.sales += row.sales;
        total.commission += row.commission;
    }
    return total;
}

TurnOverTerms Load_TurnOver_Terms(Database& db, int firmID)
{
    TurnOverTerms terms{Load_TurnOver_Slabs(db)};
    Statement rows = db.Query("SELECT ID, TurnOver_Allowance_Type FROM Employees WHERE FirmID = ? AND "
                              "TurnOver_Allowance_Type <> ''",
                              {firmID});
    while (rows.Step())
        terms.measures.insert(rows.Get_Field_Value<int>(0), Measure_Of(rows.Get_Field_Value<QString>(1)));
    return terms;
}

TurnOverRows Fill_Bill_TurnOver_Commission(TurnOverRows rows, const TurnOverTerms& terms,
                                           const DataSet& billing, ImportWatch& watch, QDate month)
{
    if ((terms.slabs.amount.empty() && terms.slabs.quantity.empty()) || !billing.Has_Both_Files())
        return rows;
    const Sales sales =
        Read_Sales(billing, watch, month, terms.measures.values().contains(Measure::Quantity));
    for (TurnOverRow& row : rows) {
        const int salesman = sales.salesmen.value(row.SlNo);
        if (salesman <= 0 || !terms.measures.contains(row.ID))
            continue;
        const Measure measure = terms.measures.value(row.ID);
        row.type = Name_Of(measure);
        row.sales = measure == Measure::Quantity ? Round_Half_Away(sales.grams.value(salesman) / 1000)
                                                 : Round_Half_Away(sales.amounts.value(salesman));
        row.commission = Slab_Commission(terms.slabs, measure, row.sales).value_or(row.commission);
    }
    return rows;
}
