/*
 * Lets the user pick an employee and a period, lists the ledger lines found and shows the final
 * balance beneath them, with a button to print.
 */
#pragma once

#include "advances/Ledger.h"
#include "advances/screens/LedgerBound.h"
#include "core/screens/Screen.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Grid.h"

/// One employee's advances and repayments with the running balance.
class frmAdvanceLedger : public Screen {
    Q_OBJECT
public:
    explicit frmAdvanceLedger(Session& session);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Load() override;
    void ClearFields();
    void FillFields();
    void Print();
    // Reads both date boxes afresh on each call, so it follows the boxes and not the rows already
    // in the grid.
    [[nodiscard]] LedgerPeriod Period() const { return {fromDate->Date(), toDate->Date()}; }

    const int firmID;
    Currency outstanding;

    ComboBox* const cboEmployeeName = new ComboBox("cboEmployeeName");
    // This and the next two are constant pointers without an initialiser, so the constructor must
    // set them in its initialiser list.
    LedgerBound* const fromDate;
    LedgerBound* const toDate;
    Grid<LedgerLine>* const sprLedger;
    AmountLabel* const lblFinalBalance = new AmountLabel("lblFinalBalance", 2, 14);
    Button* const cmdShow = new Button("cmdShow", "&Show");
    Button* const cmdPrint = new Button("cmdPrint", "&Print");
    Button* const cmdClose = new Button("cmdClose", "&Close");
};
