/*
 * Fills the work rows behind two provident fund forms, the challan and Form 12A. Each update loads
 * the month's saved record, starts a row with the firm and the digits of the month, adds its own
 * fields and replaces the content of its work table. A month without a record still gets a row,
 * made from defaults and, for Form 12A, from the rate passed in. Head counts come from the
 * conditions in MonthFilters.
 */
#include "reports/monthly/FundForms.h"

#include "core/AmountInWords.h"
#include "core/Dates.h"
#include "core/Lookups.h"
#include "database/tables/Wages.h"
#include "database/tables/WorkTables.h"
#include "platform/sql/Transaction.h"
#include "platform/values/DateText.h"
#include "platform/values/Rounding.h"
#include "platform/values/Text.h"
#include "reports/monthly/MonthFilters.h"

namespace {

/// Writes the number's last digits into the boxes, with leading zeros.
void Put_Digits(int number, std::initializer_list<int*> boxes)
{
    // Works from the last box to the first: 7 in two boxes gives 0 and 7, and 2024 in four gives
    // 2, 0, 2, 4. Digits beyond the boxes are dropped, so 123 in two boxes leaves 2 and 3.
    for (auto box = std::rbegin(boxes); box != std::rend(boxes); ++box, number /= 10)
        **box = number % 10;
}

/// A work row with its firm, its month and that month's six digits.
template <class Row>
Row Get_MonthYear_Digits(const MonthChoice& choice)
{
    // Row must have FirmID, WageDate and the six digit members under these names, as both work
    // rows do.
    Row row{.FirmID = choice.firmID, .WageDate = choice.month};
    Put_Digits(choice.month.month(), {&row.WageM1, &row.WageM2});
    Put_Digits(choice.month.year(), {&row.WageY1, &row.WageY2, &row.WageY3, &row.WageY4});
    return row;
}

std::optional<MonthlyRecord> Load_Record(Database& db, const MonthChoice& choice)
{
    return monthlyRecordTable.First(db, "WHERE FirmID = ? AND WageDate = ?", {choice.firmID, choice.month});
}

int Get_Workers_Count(Database& db, const QString& table, const Condition& condition)
{
    return Get_RecordsCount(db, table, condition.text, condition.values);
}

template <class Row>
void Replace_Work_Row(Database& db, const Table<Row>& table, const Row& row)
{
    // One transaction covers both steps, so the table does not stay empty when the insert fails.
    Transaction transaction(db);
    table.Delete_All(db);
    table.Insert(db, row);
    transaction.Commit();
}

} // namespace

void Update_Challan_Details(Database& db, const MonthChoice& choice)
{
    In_Routine(monthReportLabel, "Update_Challan_Details", [&] {
        const MonthlyRecord record = Load_Record(db, choice).value_or(MonthlyRecord{});
        auto row = Get_MonthYear_Digits<ChallanWorkRow>(choice);
        row.AmountInWords = Number_To_Words(Round_Half_Even(record.TotalAccNos).Rupees());
        row.PaidBy = "CASH";
        // Only a cheque brings its number and date along; every other mode, an empty one included,
        // is written as CASH.
        if (Is_Same_Text(record.Challan_PayMode, "Cheque")) {
            row.PaidBy = record.Challan_PayMode;
            row.ChequeNo = record.Challan_ChequeNo;
            row.ChequeDate = Format_Date(record.Challan_ChequeDate);
        }
        // Without a valid date the remittance boxes keep the row's initial values.
        if (const QDate remitted = record.RemittanceDate; remitted.isValid()) {
            Put_Digits(remitted.day(), {&row.RemittanceD1, &row.RemittanceD2});
            Put_Digits(remitted.month(), {&row.RemittanceM1, &row.RemittanceM2});
            Put_Digits(remitted.year(),
                       {&row.RemittanceY1, &row.RemittanceY2, &row.RemittanceY3, &row.RemittanceY4});
        }
        Replace_Work_Row(db, challanWorkTable, row);
    });
}

void Update_Form12A_Details(Database& db, const MonthChoice& choice, float rateInForce)
{
    In_Routine(monthReportLabel, "Update_Form12A_Details", [&] {
        const std::optional<MonthlyRecord> record = Load_Record(db, choice);
        auto row = Get_MonthYear_Digits<Form12AWorkRow>(choice);
        row.RemittanceDate = Format_Date(record ? record->RemittanceDate : QDate());
        row.PeriodFrom = Get_Opening_Year(choice.month);
        // An opening year of 2023 gives the period 2023 to 2024.
        row.PeriodTo = row.PeriodFrom + 1;
        row.NewEmployees = Get_Workers_Count(db, "Employees", Get_Movement_Condition(choice, "DOJ"));
        row.ResignedEmployees = Get_Workers_Count(db, "Employees", Get_Movement_Condition(choice, "DOR"));
        // Counted from the month's wage rows, whereas the two movements above are counted from
        // Employees by their dates.
        row.TotalEmployees = Get_Workers_Count(db, "WagesRegister", Get_Filter_Condition(choice));
        // The two boxes have no room for a fraction.
        const float rate = record ? record->rates.StatutoryRate : rateInForce;
        // The cast cuts the fraction off rather than rounding: 8.33 fills the boxes with 0 and 8,
        // and 12 with 1 and 2.
        Put_Digits(static_cast<int>(rate), {&row.Statutory1, &row.Statutory2});
        Replace_Work_Row(db, form12AWorkTable, row);
    });
}
