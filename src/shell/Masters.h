#pragma once

#include "database/tables/Employees.h"

/// The departments or the designations whose names begin with `prefix`, by name.
[[nodiscard]] std::vector<Master> Find_Masters(Database& db, const QString& type, const QString& prefix);

/// Throws when there is no such entry.
[[nodiscard]] Master Load_Master(Database& db, int id);

/// Whether another entry, of either type, has the name. An entry may always keep the name it has: the
/// first entries were taken from the employees, and can hold one name under both types.
[[nodiscard]] bool Is_Master_Name_Taken(Database& db, const Master& master);

/// An entry without an ID is added.
void Save_Master(Database& db, const Master& master);

/// Employees hold the name as text, and keep it.
void Delete_Master(Database& db, int id);
