/*
 * Turns the wage rows of one firm and month into a sheet of 19 columns. One query reads the rows
 * in the employees' order, and Read_Line makes the cells and works out the totals. Query columns,
 * Read_Row arguments, captions and cells are matched by position only, so a new column has to be
 * added at the same place in all of them.
 */
#include "reports/monthly/WagesSheet.h"

#include "database/tables/Wages.h"
#include "platform/values/Failure.h"
#include "platform/values/Rounding.h"

namespace {

SheetCell Number(Currency value, SheetCell::Alignment alignment = SheetCell::Right)
{
    return {.value = value, .alignment = alignment, .decimals = -1};
}

SheetRow Make_Header()
{
    SheetRow header;
    for (const char* caption :
         {"Sl.No.", "PF No.", "Employee Name", "Designation", "Basic", "DA", "Working Days", "Net Salary",
          "HRA", "Travelling Allow.", "Food Allow.", "Total Allow.", "Gross Salary", "ESI", "PF", "Prof.Tax",
          "Advance", "Income Tax", "Net Pay"})
        header.push_back({caption});
    return header;
}

SheetRow Read_Line(const Statement& row, size_t number)
{
    QString pfAccountNo, name, designation;
    WageRow w;
    row.Read_Row(pfAccountNo, name, designation, w.Basic_Pay, w.DA, w.WorkingDays, w.NetSalary, w.HRA,
                 w.Travelling_Allowance, w.Food_Allowance, w.ESI, w.PF, w.ProfessionalTax, w.Advance,
                 w.IncomeTax);
    // With a net salary of 8000, HRA 1000, travelling 500 and food 300, the allowances are 1800
    // and the gross is 9800. Deductions of 74, 960, 150, 500 and 0 make 1684 and leave a net pay
    // of 8116.
    const Currency allowances = w.HRA + w.Travelling_Allowance + w.Food_Allowance;
    const Currency gross = w.NetSalary + allowances;
    const Currency netPay = gross - (w.ESI + w.PF + w.ProfessionalTax + w.Advance + w.IncomeTax);

    SheetRow line{Number(number, SheetCell::Left),
                  {pfAccountNo},
                  {name},
                  {designation},
                  Number(w.Basic_Pay),
                  Number(w.DA),
                  Number(To_Currency(As_Decimal(w.WorkingDays)), SheetCell::Left)};
    for (const Currency amount : {w.NetSalary, w.HRA, w.Travelling_Allowance, w.Food_Allowance, allowances,
                                  gross, w.ESI, w.PF, w.ProfessionalTax, w.Advance, w.IncomeTax, netPay})
        line.push_back(Number(amount));
    return line;
}

} // namespace

Sheet Fill_WagesDetails_To_Spread(Database& db, const MonthChoice& choice)
{
    return In_Routine(monthReportLabel, "Fill_WagesDetails_To_Spread", [&] {
        // The LEFT JOIN keeps a wage row whose employee record is missing, so its amounts are not
        // lost from the sheet.
        Statement rows =
            db.Query("SELECT E.PFAccountNo, E.Name, E.Designation, W.Basic_Pay, W.DA, W.WorkingDays, "
                     "W.NetSalary, W.HRA, W.Travelling_Allowance, W.Food_Allowance, "
                     "W.ESI, W.PF, W.ProfessionalTax, W.Advance, W.IncomeTax "
                     "FROM WagesRegister W LEFT JOIN Employees E ON E.ID = W.EmployeeID "
                     "WHERE W.FirmID = ? AND W.WageDate = ? ORDER BY E.SlNo",
                     {choice.firmID, choice.month});
        Sheet sheet{.header = Make_Header()};
        // The size is taken before the row is added, so lines are numbered 1, 2, 3. The employee's
        // SlNo decides only the order and is not printed.
        while (rows.Step())
            sheet.rows.push_back(Read_Line(rows, sheet.rows.size() + 1));
        return sheet;
    });
}
