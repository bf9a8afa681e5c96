#pragma once

#include "database/tables/Employees.h"
#include "database/tables/Rates.h"

/// What follows from an employee's pay structure. An amount that does not apply is empty.
struct PayPreview {
    std::optional<Currency> DA;
    std::optional<Currency> HRA;
    Currency GrossSalary;
    std::optional<Currency> IncomeTax; ///< A proposal for one month.
};

/// `slabs` as Load_Slabs orders them.
[[nodiscard]] PayPreview Calculation_GrossSalary(const Employee& employee,
                                                 std::span<const IncomeTaxSlab> slabs);
