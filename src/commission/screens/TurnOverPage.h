/*
 * Ties the generic import page to turnover rows by supplying the loading, computing, saving and
 * totalling that ImportPage calls.
 */
#pragma once

#include "commission/TurnOver.h"
#include "commission/screens/ImportPage.h"

/// The month's commission on the orders that each salesman received.
class TurnOverPage : public ImportPage<TurnOverRow> {
public:
    TurnOverPage(Session& session, const FirmMonth& month);

private:
    MonthRows<TurnOverRow> Read() override { return Load_TurnOver(Db(), month); }
    void Compute(ImportWatch& watch) override;
    // The records come without the total row, and an empty list is how ImportPage deletes the
    // month.
    void Write(const Records& records) override { Save_TurnOver(Db(), month, records); }
    std::optional<TurnOverRow> Total_Of(const Records& records) const override
    {
        return Calculate_TurnOver_Totals(records);
    }
};
