#pragma once

#include "database/tables/Employees.h"

/// An invented person, always the same for the same ID. Of every ten, one joins and one leaves in June
/// of the sample year.
[[nodiscard]] Employee Make_Sample_Employee(int id, int firmID, int slNo);
