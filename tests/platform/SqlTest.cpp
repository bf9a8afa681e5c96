/*
 * Checks the SQL layer from C++ structs down to the engine: rows written and read through a table
 * description, nested transactions, C++ functions called from SQL, an encrypted file, and a scope
 * that bounds some engine functions for a while. The tests share only the constant `items`; each
 * makes its own database, so none depends on another's rows or on their order.
 */
#include "platform/sql/ReadOnlyScope.h"
#include "platform/sql/Table.h"
#include "platform/sql/Transaction.h"
#include "platform/values/Failure.h"
#include "support/Printers.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

struct Item {
    QString Name;
    Currency Price;
    float Rate = 0;
    QDate Sold;
    std::optional<int> Count;
};
// Ties each column to a struct member. Without the index on Name, the plan in the ReadOnlyScope
// test could not begin with SEARCH.
const Table<Item> items{"Items",
                        Field{"Name", &Item::Name},
                        Field{"Price", &Item::Price},
                        Field{"Rate", &Item::Rate},
                        Field{"Sold", &Item::Sold},
                        Field{"Count", &Item::Count},
                        Index{"Name"}};

} // namespace

TEST(Table, StoresTheDocumentedFormsAndReadsInStoredOrder)
{
    Database db = Database::In_Memory();
    items.Create(db);
    items.Insert(db, {"ಶ'x", 12.5_rs, 8.33F, QDate(2024, 4, 1), 0});
    items.Insert(db, Item{});

    // Price is stored as whole ten-thousandths, so 12.5 becomes 125000. quote() doubles the
    // apostrophe and spells out NULL; a bare NULL would turn the whole joined text into NULL. A
    // count of 0 thus stays distinct from no count.
    const auto stored = db.Values<QString>(
        "SELECT quote(Name) || ' ' || Price || ' ' || quote(Sold) || ' ' || quote(Count) FROM Items");
    EXPECT_THAT(stored, testing::ElementsAre("'ಶ''x' 125000 '2024-04-01' 0", "'' 0 NULL NULL"));
    // The condition matches both rows. By name the empty one would come first, so finding the rate
    // 8.33 at position 0 shows that rows come in the order they were inserted.
    const auto read = items.Select(db, "WHERE Name >= ?", {""});
    EXPECT_EQ(read.at(0).Rate, 8.33F);
    EXPECT_EQ(read.at(1).Count, std::nullopt);
}

TEST(Transaction, RollsBackUnlessCommittedAndNests)
{
    Database db = Database::In_Memory();
    items.Create(db);
    Transaction outer(db);
    items.Insert(db, {"kept"});
    {
        // Ends without Commit, which undoes "dropped" alone; "kept", written earlier by the outer
        // transaction, survives to be committed.
        const Transaction inner(db);
        items.Insert(db, {"dropped"});
    }
    outer.Commit();
    {
        const Transaction abandoned(db);
        items.Delete_All(db);
    }
    EXPECT_THAT(db.Values<QString>("SELECT Name FROM Items"), testing::ElementsAre("kept"));
}

TEST(Database, CallsADefinedFunctionAndReportsItsFailure)
{
    Database db = Database::In_Memory();
    const auto define = [&](int factor) {
        db.Define({"Times", 1, [factor](const SqlValues& values) -> SqlValue {
                       // SQL whole numbers arrive as std::int64_t. The text 'x' does not, so
                       // get_if gives null and the Failure thrown below must reach the caller with
                       // its message.
                       if (const auto* number = std::get_if<std::int64_t>(&values.at(0).stored))
                           return *number * factor;
                       throw Failure("not a whole number");
                   }});
    };
    define(2);
    EXPECT_EQ(db.Value<int>("SELECT Times(?)", {21}), 42);
    define(3); // Replaces the first.
    EXPECT_EQ(db.Value<int>("SELECT Times(?)", {21}), 63);
    EXPECT_THAT([&] { std::ignore = db.Value<int>("SELECT Times('x')"); },
                testing::ThrowsMessage<Failure>(testing::HasSubstr("not a whole number")));
}

TEST(Database, IsEncryptedPrivateAndNeverCreatedByOpening)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("a.mdb");
    // Opening a missing file must fail without leaving an empty one behind. The apostrophe in the
    // password checks that it survives any quoting.
    EXPECT_THROW(std::ignore = Database::Open(path, "it's"), Failure);
    EXPECT_FALSE(QFile::exists(path));

    Database db = Database::Create(path, "it's");
    items.Create(db);
    EXPECT_FALSE(QFile::permissions(path).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));
    EXPECT_THROW(std::ignore = Database::Open(path, "other"), Failure);
    EXPECT_EQ(Database::Open(path, "it's").Table_Names(), QStringList{"Items"});
}

// The scope bounds the engine's comparing calls by putting its own in their place; when it ends the engine's
// own are called again, with what only they have, such as LIKE looking a prefix up in an index.
TEST(ReadOnlyScope, LeavesTheEnginesOwnComparingCallsWhenItEnds)
{
    Database db = Database::In_Memory();
    items.Create(db);
    // Column 3 of a query plan row is its description, which begins with SEARCH when an index is
    // used and with SCAN when every row is visited.
    const auto plan = [&] {
        Statement rows = db.Query("EXPLAIN QUERY PLAN SELECT Name FROM Items WHERE Name LIKE 'ab%'");
        return rows.Step() ? rows.Get_Field_Value<QString>(3).toStdString() : std::string();
    };
    const QString ours = "SELECT DISTINCT name FROM pragma_function_list WHERE builtin = 0 AND name IN "
                         "('like', 'glob', 'instr', 'replace', 'trim', 'ltrim', 'rtrim', 'unhex')";
    const std::string engines = plan();
    ASSERT_THAT(engines, testing::StartsWith("SEARCH"));
    // The second round shows that a scope can begin again on a connection where an earlier one has
    // ended.
    for (int scope = 0; scope < 2; ++scope) {
        const ReadOnlyScope bounded(db, {});
        EXPECT_THAT(plan(), testing::StartsWith("SCAN"));
        EXPECT_THROW(std::ignore = db.Value<int>("SELECT instr(printf('%.*c', 8000000, 'a'), 'bbbbb')"),
                     Failure);
    }
    EXPECT_THAT(db.Values<QString>(ours), testing::IsEmpty());
    EXPECT_EQ(plan(), engines);
    EXPECT_TRUE(db.Value<bool>("SELECT 'Abc' LIKE 'a%' AND 'abc' GLOB '*c' AND instr('abc', 'c') = 3 AND "
                               "replace('abc', 'b', '') = 'ac' AND trim('xax', 'x') = 'a'"));
}
