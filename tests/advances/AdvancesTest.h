/*
 * Gives the tests of advances and bonuses a firm, two employees and short ways to store payments
 * and receipts straight in the database. Pay and Receive both go through Add, which gives each
 * entry its ID.
 */
#pragma once

#include "advances/AdvanceEntries.h"
#include "core/Lookups.h"
#include "support/ScreenTest.h"

/// A firm with two employees, viewed in June 2024.
class AdvancesTest : public ScreenTest {
protected:
    AdvancesTest() { session.Set_Viewed_Month(june); }

    void Add(AdvanceEntry entry)
    {
        entry.ID = New_ID(Db(), "ID", "AdvanceDetails");
        if (!entry.DeductionDate.isValid())
            entry.DeductionDate = entry.EntryDate;
        advanceTable.Insert(Db(), entry);
    }
    void Pay(int employee, QDate date, Currency amount, Currency instalment, std::optional<QString> time = {})
    {
        Add({.EmployeeID = employee,
             .EntryDate = date,
             .EntryTime = time,
             .Type = advancePayments,
             .Amount = amount,
             .MonthlyDeductDemand = instalment});
    }
    void Receive(int employee, QDate date, Currency amount)
    {
        Add({.EmployeeID = employee, .EntryDate = date, .Type = advanceReceipts, .Amount = amount});
    }

    const QDate june{2024, 6, 1};
    // Members are initialized in the order written, so the firm is there before its employees are
    // added.
    const int firm = Add_Firm();
    const int ravi = Add_Employee({.Name = "RAVI D'SOUZA"});
    const int meena = Add_Employee({.Name = "MEENA"});
};
