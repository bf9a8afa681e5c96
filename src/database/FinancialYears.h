#pragma once

#include "core/Session.h"
#include "database/tables/Years.h"

/// "A" for the first year, then the character after the greatest code: the order of creation.
[[nodiscard]] QString Get_New_YearCode(Database& general);

[[nodiscard]] std::optional<FinancialYear> Find_Year(Database& general, int openingYear);
[[nodiscard]] std::vector<int> Years_By_Code(Database& general);
[[nodiscard]] std::vector<int> Years_As_Stored(Database& general);

/// Makes the year's file with the working database's tables, empty but for the users and the months,
/// without which nobody could log in to it. False when the file exists; it is then left as it is.
bool CreateNewDatabase(Session& session, const FinancialYear& year);

/// Lists the year in the general file. It becomes the working year when there was none.
void Add_Year(Session& session, const FinancialYear& year);

/// Removes the year and its file.
void Delete_Year(Session& session, const FinancialYear& year);

/// Makes it the working year, provided that its file opens and holds only what the program makes.
void Switch_Year(Session& session, const FinancialYear& year);
