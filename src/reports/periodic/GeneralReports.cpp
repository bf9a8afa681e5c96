/*
 * Builds requests for papers that depend on a firm or an employee but on no period. The database
 * is read only for the firm's name; the rows to print are left to each request's selection.
 */
#include "reports/periodic/GeneralReports.h"

#include "core/Lookups.h"

#include <array>

namespace {

/// In the order of EmployeePaper.
constexpr std::array templateNames{
    "PFJoin_Letter(1).rpt", "PFJoin_Letter(2).rpt", "ESI-Join Letter(1).rpt", "ESI-Join Letter(2).rpt",
    "Form10(E.P.S)(1).rpt", "Form10(E.P.S)(2).rpt", "Form10(E.P.S)(3).rpt",   "Form10(E.P.S)(4).rpt",
};

} // namespace

// The enum's value is the index into templateNames, so both must keep the same order and length.
// The request starts as one employee's and is then adjusted for the papers that differ.
ReportRequest Prepare_Employee_Paper(Database& db, EmployeePaper paper, int firmID, int employeeID)
{
    using enum EmployeePaper;
    // The pension forms share the ESI letters' title; each prints a heading of its own.
    ReportRequest request{.templateName = templateNames.at(static_cast<std::size_t>(paper)),
                          .table = "Employees",
                          .title =
                              paper == PFJoin1 || paper == PFJoin2 ? "PF Join Letter" : "ESI Join Letter",
                          .selection = {"{Employees.ID} = ?", {Currency(employeeID)}}};
    // These two are given the firm's name as a formula; the other papers are requested without it.
    if (paper == ESIJoin1 || paper == Pension1)
        request.formulas.emplace_back("FirmName", Get_Firm_Name(db, firmID));
    if (paper == Pension4) { // The commissioner's page, the same for every employee.
        request.table = "FirmDetails";
        request.selection = {"{FirmDetails.ID} = ?", {Currency(firmID)}};
    }
    return request;
}

// A transfer flag that is NULL counts as not transferred, hence the ISNULL test beside the
// comparison with FALSE.
ReportRequest Prepare_Working_Employees(Database& db, int firmID)
{
    return {.templateName = "Employees_Details.rpt",
            .table = "FirmDetails",
            .formulas = {{"FirmName", Get_Firm_Name(db, firmID)}},
            .selection = {"{Employees.FirmID} = ? AND ISNULL({Employees.DOR})"
                          " AND (ISNULL({Employees.IsTransfered}) OR {Employees.IsTransfered} = FALSE)",
                          {Currency(firmID)}}};
}
