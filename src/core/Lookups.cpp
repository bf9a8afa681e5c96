/*
 * Runs the small queries that the program shares: counts, next IDs, names, balances and the
 * entries of selection lists. Several of them build their SQL with Select_Text, and the list
 * loaders all end in Read_Choices, which turns rows into choices. Table and field names become
 * part of the SQL text, whereas values travel as bound parameters. The database calls run inside
 * In_Routine or In_Method, which are given the lookup's name.
 */
#include "core/Lookups.h"

#include "core/StoredText.h"
#include "platform/values/Text.h"

namespace {

constexpr const char* label = "Main Module";

std::vector<Choice> Read_Choices(Database& db, const QString& sql, const SqlValues& values, FirstEntry first)
{
    std::vector<Choice> choices;
    // A query with a single column gives every choice the ID 0.
    for (Statement rows = db.Query(sql, values); rows.Step();)
        choices.push_back(
            {rows.Get_Field_Value<QString>(0), rows.Column_Count() > 1 ? rows.Get_Field_Value<int>(1) : 0});
    if (first == FirstEntry::AllOrNone)
        choices.insert(choices.begin(), {choices.empty() ? "[None]" : "[All]"});
    return choices;
}

} // namespace

QString Select_Text(const QString& fields, const QString& table, const QString& condition)
{
    return "SELECT " + fields + " FROM " + table + (condition.isEmpty() ? QString() : " WHERE " + condition);
}

int Get_RecordsCount(Database& db, const QString& table, const QString& condition, const SqlValues& values)
{
    return In_Routine(label, "Get_RecordsCount",
                      [&] { return db.Value<int>(Select_Text("COUNT(*)", table, condition), values); });
}

int New_ID(Database& db, const QString& field, const QString& table)
{
    // MAX of an empty table is NULL, which is read as 0. The number is not reserved: until a row
    // with it is inserted, a second call gives the same one.
    return In_Method("New_ID",
                     [&] { return db.Value<int>(Select_Text("MAX(" + field + ")", table, {})) + 1; });
}

bool IsNameExists(Database& db, const QString& table, const QString& name, int excludedID)
{
    return In_Method("IsNameExists", [&] {
        // ?2 is used twice but bound once. With 0 every row of that name counts; with 5, row 5 may
        // keep its own name.
        return db.Value<bool>(Select_Text("1", table, "Name = ?1 AND (?2 <= 0 OR ID <> ?2)"),
                              {name, excludedID});
    });
}

QString Get_Firm_Name(Database& db, int firmID)
{
    return In_Method("Get_Firm_Name", [&] {
        return Decode_Text(db.Value<QString>("SELECT Name FROM FirmDetails WHERE ID = ?", {firmID}));
    });
}

Currency Get_Employee_Advnace_Balance(Database& db, int employeeID)
{
    return In_Routine("basKelVora", "Get_Employee_Advnace_Balance", [&] {
        // A row of any other Type gives NULL, which SUM leaves out. Payments of 500 and 200 with a
        // receipt of 300 leave 400.
        return db.Value<Currency>(
            "SELECT SUM(CASE Type WHEN 'Payments' THEN Amount WHEN 'Receipts' THEN -Amount END) "
            "FROM AdvanceDetails WHERE EmployeeID = ?",
            {employeeID});
    });
}

bool Is_Table_Exists(Database& db, const QString& table)
{
    return In_Routine(label, "Is_Table_Exists",
                      [&] { return db.Table_Names().contains(table, Qt::CaseInsensitive); });
}

bool Is_Field_Exists(Database& db, const QString& table, const QString& field)
{
    return In_Routine(label, "Is_Field_Exists", [&] {
        const std::vector<Database::ColumnInfo> columns = db.Columns_Of(table);
        // A missing table has no columns. Without this test a misspelt table name would look like
        // a missing field.
        if (columns.empty())
            throw Failure("no such table: " + table, 1);
        return std::ranges::any_of(columns,
                                   [&](const auto& column) { return Is_Same_Text(column.name, field); });
    });
}

std::vector<Choice> Load_ComboValues_On_QueryBased(Database& db, const QString& sql, const SqlValues& values,
                                                   FirstEntry first)
{
    return In_Method("Load_ComboValues_On_QueryBased", [&] { return Read_Choices(db, sql, values, first); });
}

std::vector<Choice> Load_ComboValues_With_ItemData(Database& db, const QString& table, int firmID,
                                                   FirstEntry first)
{
    return In_Method("Load_ComboValues_With_ItemData", [&] {
        // The ID settles the order of rows with equal names, so the list comes out the same each
        // time.
        return Read_Choices(db, Select_Text("Name, ID", table, "FirmID = ?") + " ORDER BY Name, ID", {firmID},
                            first);
    });
}

std::vector<Choice> Load_Firms(Database& db)
{
    auto firms =
        Load_ComboValues_On_QueryBased(db, "SELECT Name, ID FROM FirmDetails WHERE Name <> '' ORDER BY ID");
    // The query returns the names in their stored form, so they are decoded here, as Get_Firm_Name
    // does for a single firm.
    for (Choice& firm : firms)
        firm.text = Decode_Text(firm.text);
    return firms;
}

std::vector<Choice> Load_Months(Database& db)
{
    // Sorted by number, since by name April would come before January.
    return Load_ComboValues_On_QueryBased(db, "SELECT Month, MonthCode FROM MonthCode ORDER BY MonthCode");
}

std::vector<Choice> Load_Report_Years(Database& db)
{
    // Relies on dates stored with the year first: "2023-04-01" gives the text "2023" and the ID
    // 2023. ORDER BY 2 sorts on the second column, the number.
    return Load_ComboValues_On_QueryBased(db, "SELECT DISTINCT substr(WageDate, 1, 4), "
                                              "CAST(substr(WageDate, 1, 4) AS INTEGER) "
                                              "FROM MonthlyRecord WHERE WageDate IS NOT NULL ORDER BY 2");
}
