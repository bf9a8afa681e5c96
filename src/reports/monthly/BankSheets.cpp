/*
 * Builds bank statements as sheets with serial, name, designation, account number and amount. Each
 * entry point takes its rows from Get_Bank_Condition, loads them as Payments and appends them
 * through Add_BankStatement_Row, which gives all rows the same five cells. Totals are summed while
 * the payments are added, so they agree with what is listed. The letter form also puts a heading
 * before the payments and the statutory deductions after them. Rows are only appended, so the
 * order of the calls is the order on the sheet.
 */
#include "reports/monthly/BankSheets.h"

#include "core/Lookups.h"
#include "platform/values/DateText.h"
#include "reports/monthly/MonthFilters.h"

namespace {

struct Payment {
    QString name;
    QString designation;
    QString accountNo;
    Currency amount;
};

/// The texts of the first four columns.
using RowTexts = std::array<QString, 4>;

SheetCell Centred(const QString& text)
{
    return {.value = text, .alignment = SheetCell::Centre};
}

/// A nil amount is a centred 0, which the bank cannot take for a payment.
SheetCell Amount_Cell(Currency amount)
{
    if (amount == 0)
        return {.value = amount, .alignment = SheetCell::Centre, .decimals = 0};
    return {.value = amount, .alignment = SheetCell::Right};
}

/// `boldColumns` count from 1.
void Add_BankStatement_Row(Sheet& sheet, const RowTexts& texts, const SheetCell& amount = Centred({}),
                           std::initializer_list<size_t> boldColumns = {})
{
    SheetRow row{Centred(texts[0]), {texts[1]}, {texts[2]}, {texts[3]}, amount};
    // Column 1 is cell 0, hence the step back by one.
    for (const size_t column : boldColumns)
        row.at(column - 1).bold = true;
    sheet.rows.push_back(std::move(row));
}

Sheet Make_Bank_Sheet()
{
    return {.header = {{"Sl.No"}, {"Name"}, {"Designation"}, {"Account No."}, {"Amount"}}};
}

/// `fields` gives the members of a Payment.
std::vector<Payment> Load_Payments(Database& db, const QString& fields, const QString& table,
                                   const Condition& condition)
{
    // The members are filled by position, so `fields` must select name, designation, account
    // number and amount in this order. The sort relies on the alias E from With_Employees.
    return db.Records(Select_Text(fields, With_Employees(table), condition.text) + " ORDER BY E.SlNo",
                      condition.values, &Payment::name, &Payment::designation, &Payment::accountNo,
                      &Payment::amount);
}

/// Returns their total.
Currency Add_Payments(Sheet& sheet, const std::vector<Payment>& payments)
{
    Currency total;
    int serial = 0;
    for (const Payment& payment : payments) {
        Add_BankStatement_Row(
            sheet, {QString::number(++serial), payment.name, payment.designation, payment.accountNo},
            Amount_Cell(payment.amount));
        total += payment.amount;
    }
    return total;
}

// `table` and `amountColumn` become part of the SQL text, so they must be plain names from the
// code; only the condition's values are bound. The amount is read from the table under its alias
// W.
Sheet Make_Five_Columns(Database& db, const QString& table, const QString& amountColumn,
                        const Condition& condition)
{
    const auto payments =
        Load_Payments(db, "E.Name, E.Designation, E.BankAccountNo, W." + amountColumn, table, condition);
    Sheet sheet = Make_Bank_Sheet();
    const Currency total = Add_Payments(sheet, payments);
    // Without payments the sheet keeps its column headings and gets no total row.
    if (!payments.empty())
        Add_BankStatement_Row(sheet, {"0", "", "", "Total"}, Amount_Cell(total));
    return sheet;
}

void Add_Letter_Heading(Sheet& sheet, const MonthChoice& choice, QDate today)
{
    const auto add = [&](const QString& label, const QString& text = {}) {
        Add_BankStatement_Row(sheet, {"", label, text, ""}, Centred({}), {2});
    };
    add("Name: ", choice.firmName);
    add("Date: ", Format_Date(today, u"dd-MMM-yyyy") + u'.');
    add("Cheque No.:");
    add("Cheque Date:");
    add("Salary Month:", choice.Period("-") + u'.');
    Add_BankStatement_Row(sheet, {});
    // The letter's lines stand between the sheet's own header and the payments, so the column
    // headings are repeated here as a bold row.
    Add_BankStatement_Row(sheet, {"Sl.", "Name", "Designation", "Account No."}, Centred("Amount"),
                          {1, 2, 3, 4, 5});
}

/// The deductions that go to the firm's own account, to be paid on to the departments. Returns their total.
Currency Add_Statutory_Rows(Sheet& sheet, Database& db, int firmID, const Condition& condition)
{
    Currency pf, esi, professionalTax, incomeTax, eduCess;
    const QString sums = "SUM(W.PF), SUM(W.ESI), SUM(W.ProfessionalTax), SUM(W.IncomeTax), SUM(W.EduCess)";
    // A sum without GROUP BY gives one row even when no wages match, and its sums are then NULL.
    // The condition is the one used for the payments, so the deductions cover the same employees.
    Statement row =
        db.Query(Select_Text(sums, With_Employees("WagesRegister"), condition.text), condition.values);
    if (row.Step())
        row.Read_Row(pf, esi, professionalTax, incomeTax, eduCess);
    const Currency total = pf + esi + professionalTax + incomeTax + eduCess;

    const auto firm = [&](const char* field) {
        return Get_Name_Or_Value<QString>(db, field, "FirmDetails", "ID = ?", {firmID});
    };
    Add_BankStatement_Row(sheet, {"", "", "", "Provident Fund (P.F.):"}, Amount_Cell(pf));
    // The firm's account name and number fill the otherwise empty name column beside two of the
    // deductions; they do not belong to ESI or Professional Tax in particular.
    Add_BankStatement_Row(sheet, {"", firm("BankAccountName"), "", "ESI:"}, Amount_Cell(esi));
    Add_BankStatement_Row(sheet, {"", firm("BankAccountNo"), "", "Professional Tax (P.T.):"},
                          Amount_Cell(professionalTax), {2});
    Add_BankStatement_Row(sheet, {"", "", "", "Income Tax (I.T.):"}, Amount_Cell(incomeTax));
    Add_BankStatement_Row(sheet, {"", "", "", "Edu. Cess:"}, Amount_Cell(eduCess));
    Add_BankStatement_Row(sheet, {"", "", "", "Department Total  Amount:"}, Amount_Cell(total), {4, 5});
    return total;
}

} // namespace

Sheet Fill_BankStatement_Salary_Details_ZHQ(Database& db, const MonthChoice& choice)
{
    return In_Routine(monthReportLabel, "Fill_BankStatement_Salary_Details_ZHQ", [&] {
        return Make_Five_Columns(db, "WagesRegister", "NetPay", Get_Bank_Condition(choice));
    });
}

Sheet Fill_BankStatement_Bonus_Details(Database& db, const MonthChoice& choice)
{
    return In_Routine(monthReportLabel, "Fill_BankStatement_Bonus_Details", [&] {
        // Bonus rows are matched by EntryDate, which must equal the first day of the month, not
        // merely lie within it.
        return Make_Five_Columns(db, "BonusRegister_Details", "Amount",
                                 Get_Bank_Condition(choice, "EntryDate"));
    });
}

Sheet Fill_BankStatement_Salary_Details_MDLFAX(Database& db, const MonthChoice& choice, QDate today)
{
    return In_Routine(monthReportLabel, "Fill_BankStatement_Salary_Details_MDLFAX", [&] {
        const Condition condition = Get_Bank_Condition(choice);
        // A set number above 1 selects the second holder name and account. With 1, or with NULL,
        // the comparison is not true and ELSE gives the employee's own name and first account.
        const auto payments = Load_Payments(db,
                                            "CASE WHEN E.ActivebankAccountSetNo > 1 THEN "
                                            "E.BankAccountHolderName_2 ELSE E.Name END, E.Designation, "
                                            "CASE WHEN E.ActivebankAccountSetNo > 1 THEN E.BankAccountNo_2 "
                                            "ELSE E.BankAccountNo END, W.NetPay",
                                            "WagesRegister", condition);

        Sheet sheet = Make_Bank_Sheet();
        Currency accounts;
        // The heading and the accounts total depend on there being payments; the statutory rows
        // below are added either way.
        if (!payments.empty()) {
            Add_Letter_Heading(sheet, choice, today);
            accounts = Add_Payments(sheet, payments);
            Add_BankStatement_Row(sheet, {"", "", "", "SB Accounts Total Amount:"}, Amount_Cell(accounts),
                                  {4, 5});
        }
        const Currency statutory = Add_Statutory_Rows(sheet, db, choice.firmID, condition);
        // With 50000 in the accounts and 8000 in deductions the last row shows 58000. Without
        // deductions it is left out, as it would only repeat the accounts total.
        if (statutory > 0)
            Add_BankStatement_Row(sheet, {"", "", "", "Grand Total:"}, Amount_Cell(accounts + statutory),
                                  {4, 5});
        return sheet;
    });
}
