/*
 * Checks that a data file in the oldest form is brought to the layout of a new one, and that files
 * with a foreign schema are refused. Tests reduce a current file with Reduce_To_Oldest_Form, run
 * the update and compare the result with the shape or values expected. Failed updates must leave
 * the columns as they were, so that a later run can start over.
 */
#include "database/SchemaUpdate.h"
#include "core/Lookups.h"
#include "support/DataTest.h"
#include "support/FileContent.h"
#include "support/OldestForm.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Maps each table to its "name type" columns and the SQL of its indexes. The parts are sorted
// because a column added by ALTER TABLE goes to the end, and that difference in order must not
// count.
std::map<QString, QStringList> Shape_Of(Database& db)
{
    std::map<QString, QStringList> shape;
    for (const QString& table : db.Table_Names()) {
        for (const auto& column : db.Columns_Of(table))
            shape[table] << column.name + " " + column.type;
    }
    for (Statement indexes = db.Query("SELECT tbl_name, sql FROM sqlite_master WHERE type = 'index'");
         indexes.Step();)
        shape[indexes.Get_Field_Value<QString>(0)] << indexes.Get_Field_Value<QString>(1);
    for (auto& [table, parts] : shape)
        parts.sort();
    return shape;
}

} // namespace

class SchemaUpdateTest : public DataTest {
protected:
    void Update()
    {
        Update_Database_Changes(Db(), [this](const QString& text) { warnings << text; });
    }

    QStringList warnings;
};

TEST_F(SchemaUpdateTest, BringsTheOldestFormToThatOfANewFile)
{
    const auto current = Shape_Of(Db());
    // Guards against comparing two empty shapes; the number changes with the tables of a new file.
    EXPECT_EQ(current.size(), 44U);
    // " Sales" and "sales " differ only in spaces and case, so they must give one Department
    // entry. The same word as a Designation is an entry of its own.
    Add_Employee({.Designation = "Sales", .Department = " Sales"});
    Add_Employee({.Department = "sales "});
    Reduce_To_Oldest_Form(Db());
    Db().Execute("DROP TABLE WagesRegister_AllDays");
    Update();

    // The dropped table is in this shape too, so the update must make it again as well as warn.
    EXPECT_EQ(Shape_Of(Db()), current);
    EXPECT_NO_THROW(Check_Own_Schema(Db())); // As the next start does.
    EXPECT_THAT(warnings, ElementsAre("Database: Table WagesRegister_AllDays is missing."));
    EXPECT_THAT(Db().Values<QString>("SELECT Type || ' ' || Name FROM Masters"),
                ElementsAre("Department Sales", "Designation Sales"));
    // quote() turns NULL into text, since joining a bare NULL would make the whole result NULL.
    // "01NULL" reads as CCA 0, account set 1 and no AadhaarNo.
    EXPECT_EQ(
        Db().Value<QString>("SELECT quote(CCA) || ActivebankAccountSetNo || quote(AadhaarNo) FROM Employees"),
        "01NULL");
}

TEST_F(SchemaUpdateTest, AFileHoldingWhatTheProgramDoesNotMakeIsLeftAlone)
{
    Reduce_To_Oldest_Form(Db());
    Db().Execute("CREATE VIEW OverTime AS SELECT * FROM Incentives");
    EXPECT_THROW(Update(), Failure);
    // The missing column shows that the refusal came before this step was kept.
    EXPECT_FALSE(Is_Field_Exists(Db(), "Employees", "CCA"));
}

TEST_F(SchemaUpdateTest, AStepWhoseDefaultFailsIsUndoneAndRepeatedLater)
{
    Add_Employee({});
    Reduce_To_Oldest_Form(Db());
    Fail_On("Employees", "UPDATE");
    EXPECT_THROW(Update(), Failure);
    // The column is added before its default is filled in, so a failed fill must take the column
    // away again; otherwise the next run would find it present and leave it without a value.
    EXPECT_FALSE(Is_Field_Exists(Db(), "Employees", "CCA"));

    session.Close_Databases();
    Update();
    EXPECT_EQ(Get_RecordsCount(Db(), "Employees", "CCA = 0"), 1);
}

// The engine keeps its count for AUTOINCREMENT in a table of one form only; any other may be a disguise.
TEST_F(SchemaUpdateTest, ASequenceTableOfAnotherFormIsRefused)
{
    ASSERT_EQ(Db().Value<QString>("SELECT sql FROM sqlite_master WHERE name = 'sqlite_sequence'"),
              "CREATE TABLE sqlite_sequence(name,seq)");
    session.Close_Databases();
    const QByteArray sound = Content_Of(session.gsDBPath);
    const QString copy = folder.filePath("copy");
    // An extra column, a declared type and a mere trailing space: the text must match exactly.
    for (const char* form :
         {"CREATE TABLE sqlite_sequence(name,seq,extra)", "CREATE TABLE sqlite_sequence(name TEXT,seq)",
          "CREATE TABLE sqlite_sequence(name,seq) "}) {
        Put_Content(copy, sound);
        {
            // This connection closes before the check, so that the next one reads the altered
            // schema from the file.
            Database db = Database::Open(copy, session.installation.databasePassword);
            db.Execute("PRAGMA writable_schema = ON");
            db.Execute("UPDATE sqlite_master SET sql = ? WHERE name = 'sqlite_sequence'", {QString(form)});
        }
        Database db = Database::Open(copy, session.installation.databasePassword);
        EXPECT_THAT([&] { Check_Own_Schema(db); },
                    ThrowsMessage<Failure>(HasSubstr("sqlite_sequence in another form")))
            << form;
    }
}
