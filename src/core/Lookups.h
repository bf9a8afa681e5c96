#pragma once

#include "platform/sql/Database.h"
#include "platform/values/Choice.h"
#include "platform/values/Failure.h"

// A lookup that fails throws, under its own name; it never passes for 0 or "none".

/// "SELECT fields FROM table", with " WHERE condition" when there is one.
[[nodiscard]] QString Select_Text(const QString& fields, const QString& table, const QString& condition);

/// The field of the first row; 0 or empty when there is no row or it is NULL.
template <class T>
[[nodiscard]] T Get_Name_Or_Value(Database& db, const QString& field, const QString& table,
                                  const QString& condition = {}, const SqlValues& values = {})
{
    return In_Method("Get_Name_Or_Value",
                     [&] { return db.Value<T>(Select_Text(field, table, condition), values); });
}

[[nodiscard]] int Get_RecordsCount(Database& db, const QString& table, const QString& condition = {},
                                   const SqlValues& values = {});

/// The largest value of the field plus one; 1 for an empty table.
[[nodiscard]] int New_ID(Database& db, const QString& field, const QString& table);

/// Whether another row than `excludedID` has this Name, in any letter case.
[[nodiscard]] bool IsNameExists(Database& db, const QString& table, const QString& name, int excludedID = 0);

/// Decoded; empty when there is no such firm.
[[nodiscard]] QString Get_Firm_Name(Database& db, int firmID);

/// All that was paid to the employee less all that came back, whatever the firm or the year.
[[nodiscard]] Currency Get_Employee_Advnace_Balance(Database& db, int employeeID);

[[nodiscard]] bool Is_Table_Exists(Database& db, const QString& table);
[[nodiscard]] bool Is_Field_Exists(Database& db, const QString& table, const QString& field);

/// With `AllOrNone` a list begins with "[All]", or with "[None]" when there are no rows; its ID is 0.
enum class FirstEntry { Omitted, AllOrNone };

/// An entry for each row: the first column as text, and the second, if any, as ID.
[[nodiscard]] std::vector<Choice> Load_ComboValues_On_QueryBased(Database& db, const QString& sql,
                                                                 const SqlValues& values = {},
                                                                 FirstEntry first = FirstEntry::Omitted);
/// The firm's rows of a table, by Name.
[[nodiscard]] std::vector<Choice> Load_ComboValues_With_ItemData(Database& db, const QString& table,
                                                                 int firmID,
                                                                 FirstEntry first = FirstEntry::Omitted);
/// The firms that have a name, by ID.
[[nodiscard]] std::vector<Choice> Load_Firms(Database& db);
/// January to December, each with its number.
[[nodiscard]] std::vector<Choice> Load_Months(Database& db);
/// The calendar years that have a saved month, each with its number.
[[nodiscard]] std::vector<Choice> Load_Report_Years(Database& db);
