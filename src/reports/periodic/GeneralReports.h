#pragma once

#include "platform/sql/Database.h"
#include "printing/ReportRequest.h"

/// The papers of one employee that belong to no month.
enum class EmployeePaper { PFJoin1, PFJoin2, ESIJoin1, ESIJoin2, Pension1, Pension2, Pension3, Pension4 };

[[nodiscard]] ReportRequest Prepare_Employee_Paper(Database& db, EmployeePaper paper, int firmID,
                                                   int employeeID);

/// Those of the firm who have neither left nor been transferred.
[[nodiscard]] ReportRequest Prepare_Working_Employees(Database& db, int firmID);
