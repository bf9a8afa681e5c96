#pragma once

#include "platform/values/Choice.h"

#include <vector>

/// Which employees a report covers, by their membership of the two schemes.
enum class Category { All, ESI, PF, ESIAndPF, NoESIOrPF };

/// The entries of a category list; an entry's ID is its Category.
[[nodiscard]] std::vector<Choice> Load_Category_Combo();

/// A condition to append to a WHERE clause over Employees or WagesRegister. "ESI" and "PF" mean that
/// scheme alone.
[[nodiscard]] QString Get_Category_Filter(Category category);
