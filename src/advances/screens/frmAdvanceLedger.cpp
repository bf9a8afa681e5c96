/*
 * Shows an employee's ledger for a period, with the balance over all dates below it, and prints
 * what is shown. Choosing an employee or changing a bound empties the grid and disables Print, so
 * lines on the screen belong to the current choices. Show fills the grid again, and Print hands
 * over those same lines without reading them anew.
 */
#include "advances/screens/frmAdvanceLedger.h"

#include "advances/LedgerPrint.h"
#include "core/Dates.h"
#include "core/Lookups.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Layout.h"
#include "printing/screens/ShowReport.h"

namespace {

// The pointer to member lets one function build all three amount columns. A zero is shown as a
// dash.
GridColumn<LedgerLine> Amount_Column(const QString& title, Currency LedgerLine::*amount)
{
    const auto text = [amount](const LedgerLine& line) {
        return line.*amount == 0 ? QString("-") : Format_Amount(line.*amount);
    };
    return GridColumn<LedgerLine>::Text(title, 1500, text).Aligned(Qt::AlignRight);
}

Grid<LedgerLine>* Setup_Controls()
{
    const std::vector columns{
        GridColumn<LedgerLine>::Text("Date", 1800, &LedgerLine::particulars).Aligned(Qt::AlignHCenter),
        Amount_Column("Payments", &LedgerLine::payment),
        Amount_Column("Receipts", &LedgerLine::receipt),
        Amount_Column("Balance", &LedgerLine::balance),
    };
    auto* grid = new Grid<LedgerLine>("sprLedger", columns);
    grid->Set_Visible_Rows(13);
    return grid;
}

void Emphasise(QLabel* label)
{
    // The font is changed in a copy and set again, which keeps the label's family and size.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    Colour_Text(label, Qt::darkRed);
}

} // namespace

// The firm is taken once, when the window is made, and serves both the employee list and the
// printout. The two bounds start unticked, so the dates they offer limit nothing until the user
// ticks them.
frmAdvanceLedger::frmAdvanceLedger(Session& session)
    : Screen(session, "Advance Ledger", "Advance Ledger"),
      firmID(session.glFirmID),
      fromDate(new LedgerBound("From", Get_First_Date(session.clock.Today()))),
      toDate(new LedgerBound("To", session.clock.Today())),
      sprLedger(Setup_Controls())
{
    Emphasise(lblFinalBalance);
    Column{
        Form{{"Employee:", cboEmployeeName}, {"Date:", Row{fromDate, toDate, Stretch{}, cmdShow}}},
        Expand{sprLedger},
        Row{"Balance As On:", lblFinalBalance, Stretch{}, cmdPrint, cmdClose},
    }
        .Attach_To(this);

    Set_Close_Button(cmdClose);
    connect(cboEmployeeName, &QComboBox::activated, this, &frmAdvanceLedger::ClearFields);
    connect(fromDate, &LedgerBound::Changed, this, &frmAdvanceLedger::ClearFields);
    connect(toDate, &LedgerBound::Changed, this, &frmAdvanceLedger::ClearFields);
    On_Click(cmdShow, [this] { Guard("FillFields", [this] { FillFields(); }); });
    On_Click(cmdPrint, [this] { Print(); });
}

void frmAdvanceLedger::Load()
{
    cboEmployeeName->Fill(Load_ComboValues_With_ItemData(session.Working_Database(), "Employees", firmID));
    cboEmployeeName->setCurrentIndex(-1);
    // Needed here because clearing the choice from code does not send the activated signal.
    ClearFields();
}

void frmAdvanceLedger::keyPressEvent(QKeyEvent* event)
{
    // Enter in the employee box works like the Show button. While no employee is chosen that
    // button is disabled, and click does nothing.
    if (Is_Enter(event) && focusWidget() == cboEmployeeName)
        cmdShow->click();
    else
        Screen::keyPressEvent(event);
}

void frmAdvanceLedger::ClearFields()
{
    sprLedger->Set_Rows({});
    lblFinalBalance->clear();
    cmdShow->setEnabled(cboEmployeeName->Has_Choice());
    cmdPrint->setEnabled(false);
}

void frmAdvanceLedger::FillFields()
{
    const BusyPointer busy;
    // Old lines go before anything is read, so a failed read leaves an empty grid and Print
    // disabled instead of another employee's ledger.
    ClearFields();
    Database& db = session.Working_Database();
    // Read without the period and kept for Print, which puts the same figure on the report.
    outstanding = Get_Employee_Advnace_Balance(db, cboEmployeeName->Current_ID());
    lblFinalBalance->Set_Value(outstanding);
    sprLedger->Set_Rows(Load_Ledger(db, cboEmployeeName->Current_ID(), Period()));
    // A period without entries has no lines, not even an opening balance, so there is nothing to
    // print.
    cmdPrint->setEnabled(sprLedger->Row_Count() > 0);
}

void frmAdvanceLedger::Print()
{
    if (sprLedger->Row_Count() == 0) {
        Refuse("No Records to Print.");
        return;
    }
    if (!prompts.Confirm("Print Advance Ledger?"))
        return;
    const BusyPointer busy;
    // The name in the box still fits the lines, because choosing another employee would have
    // emptied the grid.
    const PrintedLedger ledger{firmID, cboEmployeeName->currentText(), Period(), outstanding,
                               sprLedger->Rows()};
    Show_Report(session, Prepare_Ledger_Report(session, ledger));
}
