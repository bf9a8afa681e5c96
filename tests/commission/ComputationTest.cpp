/*
 * Checks the commission computations without a window: small data files and tables go in, and rows
 * or amounts come out. Many inputs are powers of two, so a sum tells exactly which of them were
 * counted. The rows an import returns can be passed to the next one, which is how several data
 * sets add up in one month. Further tests cover who is listed, whose data files are read, how
 * slabs and bags are rounded, and how saved commission reaches the wages register.
 */
#include "CommissionTest.h"
#include "commission/AdvanceImport.h"
#include "commission/BagSale.h"
#include "commission/BillIncentive.h"
#include "commission/CompanionFile.h"
#include "commission/TurnOver.h"
#include "wages/NewRegister.h"

class ComputationTest : public CommissionTest {
protected:
    /// Employee 1 is user 7 and salesman 3, employee 2 is only user 5, employee 3 only salesman 9.
    DataSet Make_Billing()
    {
        // Amounts are in ten-thousandths of a rupee, so 1000000 is 100 rupees. Bill 5 is
        // cancelled. Bill 6 is dated in May but has a line dated in June, and bill 1 has a line
        // dated in July, so it shows whether the bill's or the line's date decides.
        const QString file = Make_File(
            "billing.mdb",
            "CREATE TABLE UsersProfile (UserCode, EmployeeCode);"
            "INSERT INTO UsersProfile VALUES (7, 1), (5, 2), (8, 1), (1, NULL);"
            "CREATE TABLE SalesPersons (Code, EmployeeCode, Name);"
            "INSERT INTO SalesPersons VALUES (3, 1, 'z'), (9, 3, 'r'), (4, 1, 'A');"
            "CREATE TABLE Bill (BillNo, BillDate, Cancelled, PreparedByCode, SalesPersonCode, "
            "OrderReceivedByCode,"
            "  TotalAmount CURRENCY);"
            "INSERT INTO Bill VALUES (1, '2024-06-01', 0, 7, 0, 3, 1000000), (2, '2024-06-30 23:59:00', 0, "
            "7, 9, 4,"
            "  4000000), (3, '2024-06-10', 0, 5, 3, 0, 8000000), (4, '2024-06-11', 0, 0, 9, 9, 16000000),"
            "  (5, '2024-06-12', 1, 7, 0, 4, 32000000), (6, '2024-05-31', 0, 7, 0, 9, 64000000),"
            "  (7, '2024-06-13', 0, 5, NULL, 0, 128000000);"
            "CREATE TABLE BillDetails (BillNo, BillDate, Cancelled, Grams);"
            "INSERT INTO BillDetails VALUES (1, '2024-06-01', 0, 1500), (1, '2024-07-01', 0, 500),"
            "  (1, '2024-06-01', 1, 9000), (2, '2024-06-30', 0, 4000), (3, '2024-06-10', 0, 1000),"
            "  (4, '2024-06-11', 0, 8000), (5, '2024-06-12', 0, 16000), (6, '2024-06-02', 0, 32000),"
            "  (7, '2024-06-13', 0, 64000)");
        return {file, file, session.installation.databasePassword};
    }
};

TEST_F(ComputationTest, CreditsBillsByRoleAndAddsUpDataSetsPaisaByPaisa)
{
    const DataSet billing = Make_Billing();
    const auto incentives = [&](const char* on, Currency rate, int dataSets = 1) {
        IncentiveRows rows = Load_Incentive_Rows(Db(), {firm, june}).rows;
        ImportWatch watch(session.clock);
        while (dataSets-- > 0) {
            // The rows go back in, so each data set adds to what the earlier ones gave.
            rows = Fill_Bill_SalesPerson_Incentive(
                rows, {.Bill_Incentive_On = on, .Bill_Incentive_Value = rate}, billing, watch, june);
        }
        return std::array{rows.at(0).bill, rows.at(1).bill, rows.at(2).bill};
    };
    // The weight of a bill follows the bill's date: bill 1 counts with its line of July, 1.5 + 0.5
    // kg, and bill 6 not at all.
    EXPECT_THAT(incentives("KG", 2), ElementsAre(10, 129, 24)); // 2 + 4/2 + 1, 1/2 + 64 and 4 + 8 kg
    // The rate is a percentage here. Bill 3 gives employee 1 nothing, and bill 7, whose salesman
    // is NULL, gives nobody anything, though both count by weight.
    EXPECT_THAT(incentives("", 10), ElementsAre(30, 40, 160));  // 100 + 400/2, 800/2 and 1600 rupees
    // 5 kg at 2.0008 are rounded to 10.00 for each data set. Rounding only the sum, 20.008, would
    // give 20.01.
    EXPECT_EQ(incentives("Kg", 2.0008_rs, 2)[0], 20);           // 10.004 twice
    EXPECT_THAT(incentives("Kg", 0), ElementsAre(0, 0, 0));
}

TEST_F(ComputationTest, TurnOverTakesTheFirstSalesmanByNameAndLinesByTheirOwnDate)
{
    const DataSet billing = Make_Billing();
    Save_TurnOver_Slabs(Db(), firm,
                        {.amount = {{.StartsFrom = 401, .AllowanceValue = 1}},
                         .quantity = {{.StartsFrom = 1, .AllowanceValue = 2}}});
    TurnOverRows rows = Load_TurnOver(Db(), {firm, june}).rows;
    rows.at(0).commission = 7; // From an earlier data set.
    rows.at(2).commission = 7;
    ImportWatch watch(session.clock);
    rows = Fill_Bill_TurnOver_Commission(rows, Load_TurnOver_Terms(Db(), firm), billing, watch, june);

    // Employee 1 is salesman 3, named z, and 4, named A; A comes first, so only bill 2, whose
    // order 4 received, counts.
    EXPECT_EQ(rows[0].sales, 400);
    // 400 is one rupee short of the slab that starts at 401, so nothing is computed and the
    // earlier 7 stays.
    EXPECT_EQ(rows[0].commission, 7);
    // Employee 2 is no salesman and gets no measure.
    EXPECT_EQ(rows[1].type, "");
    // 8 kg of bill 4 and 32 kg of bill 6, whose line is dated in June although the bill is not.
    EXPECT_EQ(rows[2].sales, 40);
    // 40 kg at 2; the new commission replaces the earlier 7 and is not added to it.
    EXPECT_EQ(rows[2].commission, 80);
}

TEST_F(ComputationTest, AnAdvanceIsARepaymentOnlyWhenItsWholeModeIsReceipt)
{
    const QString file = Make_File(
        "accounts.mdb",
        "CREATE TABLE CustomerDetails (Code, EmployeeCode);"
        "INSERT INTO CustomerDetails VALUES (21, 1);"
        "CREATE TABLE Accounts (Code, EntryDate, Amount, Mode, IsAdvance, CustomerDetailsCode);"
        "INSERT INTO Accounts VALUES (1, '2024-06-02', 1, 'Receipt', 1, 21), (2, '2024-06-02', 2, "
        "'rECEIPT', 1, 21), (3, '2024-06-02', 4, 'Receipt ', 1, 21), (4, '2024-06-02', 8, ' Receipt', 1, "
        "21), (5, '2024-06-02', 16, 'Receipts', 1, 21), (6, '2024-06-02', 32, '', 1, 21), (7, "
        "'2024-06-02', 64, NULL, 1, 21)");
    std::vector<Currency> receipts;
    std::vector<Currency> payments;
    ImportWatch watch(session.clock);
    for (const ImportedAdvance& row :
         Fill_Advance({}, Load_Working_Employees(Db(), {firm, june}),
                      {file, file, session.installation.databasePassword}, watch, june)) {
        receipts.push_back(row.receipt);
        payments.push_back(row.payment);
    }
    // Case does not matter, but a space before or after the word, or one more letter, makes the
    // row a payment, as do an empty mode and NULL.
    EXPECT_THAT(receipts, ElementsAre(1, 2, 0, 0, 0, 0, 0));
    EXPECT_THAT(payments, ElementsAre(0, 0, 4, 8, 16, 32, 64));
}

TEST_F(ComputationTest, ListsOnlyTheFirmsEmployeesWhoWorkInTheMonth)
{
    // Both ends of the month count: joining on its last day or leaving on its first is enough to
    // be listed, and one day further is not.
    Add_Employee({.SlNo = 4, .DOJ = {2024, 6, 30}});
    Add_Employee({.SlNo = 5, .DOJ = {2024, 7, 1}});
    Add_Employee({.SlNo = 6, .DOJ = {2020, 1, 1}, .DOR = {2024, 6, 1}});
    Add_Employee({.SlNo = 7, .DOJ = {2020, 1, 1}, .DOR = {2024, 5, 31}});
    Add_Employee({.SlNo = 8, .DOJ = {2020, 1, 1}, .FirmID = firm + 1});
    std::vector<int> numbers;
    for (const Payee& payee : Load_Working_Employees(Db(), {firm, june}))
        numbers.push_back(payee.SlNo);
    EXPECT_THAT(numbers, ElementsAre(1, 2, 3, 4, 6));
}

TEST_F(ComputationTest, AFirmReadsItsOwnDataFilesAndOnlyWithoutAnyThoseOfTheFirstFirm)
{
    Save_Data_Files(Db(), {.FirmID = 3, .DataPath_TarnUlko_2 = "three"});
    Save_Data_Files(Db(), {.FirmID = 2, .DataPath_TarnUlko_2 = "two"});
    Save_Data_Files(Db(), {.FirmID = 4});
    // Firm 4 has a record with empty paths, and that is enough to keep it from borrowing. Firm 5
    // has none and gets the files of firm 2, the lowest number, although firm 3 was saved earlier.
    for (const auto& [firmID, path] : {std::pair(3, "three"), std::pair(4, ""), std::pair(5, "two")})
        EXPECT_EQ(Load_Data_Sets(Db(), firmID, {}).billing[1].year, path);
}

TEST_F(ComputationTest, TheWagesRegisterPicksUpWhatWasSaved)
{
    session.gsClientName = "HALVERIN";
    Db().Execute("UPDATE Employees SET IsShowinWagesRegister = 1");
    const FirmMonth month{firm, june};
    BagSaleEntry bags{.sales = {.TotalMonthSale = 200}};
    bags.commission[0].rate = 2;
    Save_BagSale_Entry(Db(), month, lata, bags);
    Save_Incentive_Rows(Db(), month, {{{.ID = lata}, 30, 5}});
    Save_TurnOver(Db(), month, {{{.ID = lata}, "Amount", 7000, 70}});

    const auto rows = Create_New_Register(Db(), Load_Wage_Month(session, firm, june));
    // 200 at 2 from the bag sale, plus the incentives 30 and 5. Turnover commission has a column
    // of its own and is not part of this sum.
    EXPECT_EQ(rows.at(0).Commission, 435);
    EXPECT_EQ(rows.at(0).TurnOver_Commission, 70);
    EXPECT_EQ(rows.at(1).Commission, 0);
}

TEST(SlabCommission, PaysEachSlabOnItsOwnUnits)
{
    // Slabs stand with the highest start first. Where two have the same start, the first one
    // counts, so the values 50 and 9 must have no effect.
    const TurnOverSlabs slabs{
        .amount = {{1, "Amount", 201, 2}, {1, "Amount", 201, 50}, {1, "Amount", 1, 1}},
        .quantity = {{1, "Quantity", 501, 0.75_rs}, {1, "Quantity", 1, 0.5_rs}, {1, "Quantity", 1, 9}}};
    // 150 rupees from 201 on at 2 percent and 200 below at 1 percent: 3 + 2.
    EXPECT_EQ(Slab_Commission(slabs, Measure::Amount, 350), 5);
    // 251 at 0.75 and 500 at 0.5 make 438.25, rounded to a whole rupee.
    EXPECT_EQ(Slab_Commission(slabs, Measure::Quantity, 751), 438);
    EXPECT_EQ(Slab_Commission(slabs, Measure::Quantity, 501), 251);
    // No slab reached is told apart from a commission of zero, which lets a caller keep an earlier
    // amount.
    EXPECT_EQ(Slab_Commission(slabs, Measure::Quantity, 0), std::nullopt);
}

TEST(BagSale, RoundsBagsAndLetsNegativeNetSalesLowerTheTotal)
{
    // Half a bag rounds up: 20.5 gives 21 and 20.48 gives 20. A bag size of zero or less gives no
    // bags instead of a division by it.
    for (const auto& [kgs, perBag, bags] :
         {std::array{1025, 50, 21}, {1024, 50, 20}, {200, 0, 0}, {200, -5, 0}})
        EXPECT_EQ(Calculate_Bags({.BagSale = double(kgs), .KgsPerBag = double(perBag)}), bags);

    BagSaleEntry entry{.lines = {{.BagSale = 200}},
                       .sales = {.TotalMonthSale = 100, .DiscountSale_3 = 110.01}};
    entry.commission[0].rate = 0.5_rs;
    entry.commission[3].rate = 0.995_rs;
    Calculate_Net_Sales(entry);
    // The net sale is 100 - 110.01 = -10.01, as the 200 kg without a bag size are not taken off.
    // Half of it is -5.005, rounded away from zero.
    EXPECT_EQ(entry.commission[0].amount, -5.01_rs);
    // The rate 0.995 is itself rounded to 1.00 first, so the discount sale gives 110.01, and less
    // 5.01 that is 105.
    EXPECT_EQ(entry.total, 105);
}
