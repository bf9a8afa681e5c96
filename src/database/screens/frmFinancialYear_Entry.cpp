#include "database/screens/frmFinancialYear_Entry.h"

#include "core/screens/Workspace.h"
#include "database/FinancialYears.h"
#include "database/WorkingYear.h"
#include "platform/ui/Layout.h"

frmFinancialYear_Entry::frmFinancialYear_Entry(Session& session) : YearScreen(session, "Financial Year-Entry")
{
    Column{
        Frame{fraDetails, Row{Captioned{"Year Code", lblYearCode}, Captioned{"Opening Year", txtOpeningYear},
                              Captioned{"Closing Year", lblClosingYear}}},
        Row{browser, Stretch{}, cmdNewSave, cmdDeleteCancel, cmdClose}}
        .Attach_To(this);
    txtOpeningYear->setAlignment(Qt::AlignCenter);
    txtOpeningYear->Set_Width(14);

    state.Swap_Caption(cmdNewSave, "&New", "&Save");
    state.Swap_Caption(cmdDeleteCancel, "&Delete", "&Cancel");
    state.Enable_While_Editing({fraDetails});
    state.Enable_While_Viewing({browser, cmdClose});

    connect(txtOpeningYear, &NumberBox::textChanged, this, [this] {
        lblClosingYear->setText(Typed_Year() > 0 ? QString::number(Typed_Year() + 1) : QString());
    });
    On_Click(cmdNewSave, [this] { state.Is_Editing() ? SaveFields() : Start_New(); });
    On_Click(cmdDeleteCancel, Typing::Discarded, [this] { state.Is_Editing() ? Set_View_Mode() : Delete(); });
}

void frmFinancialYear_Entry::Load()
{
    browser->Set_IDs(Years_By_Code(session.General_Database()));
    browser->Move_To_Position(browser->Count() - 1);
    FillFields();
}

void frmFinancialYear_Entry::Show(const FinancialYear& year)
{
    txtOpeningYear->setText(browser->Is_Empty() ? QString() : QString::number(year.OpeningYear));
    cmdDeleteCancel->setEnabled(!browser->Is_Empty());
}

void frmFinancialYear_Entry::Set_View_Mode()
{
    state.Set_Editing(false);
    FillFields();
}

void frmFinancialYear_Entry::Start_New()
{
    newYearCode = Get_New_YearCode(session.General_Database());
    lblYearCode->setText(newYearCode);
    txtOpeningYear->clear();
    state.Set_Editing(true);
    cmdDeleteCancel->setEnabled(true);
    txtOpeningYear->setFocus();
}

bool frmFinancialYear_Entry::ValidateFields()
{
    if (Typed_Year() < 1000 || Typed_Year() > 9998)
        return Refuse("Invalid Opening Year.", txtOpeningYear);
    if (Find_Year(session.General_Database(), Typed_Year()))
        return Refuse("Finacial Year is already Entered.", txtOpeningYear);
    return true;
}

void frmFinancialYear_Entry::SaveFields()
{
    if (!ValidateFields() || !prompts.Confirm_Twice("Save Financial Year?"))
        return;
    const FinancialYear year = Make_Financial_Year(Typed_Year(), newYearCode);
    const BusyPointer busy;
    const bool created = CreateNewDatabase(session, year);
    Add_Year(session, year);
    prompts.Inform(created ? "Financial Year is Created successfully." : "Data File already exists.");
    session.workspace->window()->setWindowTitle(QString("KelVora - %1").arg(session.glOpeningYear));
    browser->Append(year.OpeningYear);
    Set_View_Mode();
}

void frmFinancialYear_Entry::Delete()
{
    if (shown.OpeningYear == session.glOpeningYear) {
        prompts.Error("Your presently working in this Finacial Year,\r\nSo you can't delete.");
        return;
    }
    if (!prompts.Confirm(
            "This will delete all the data related to this Financial Year.\r\nDo you want to continue?") ||
        !prompts.Confirm_Twice("Delete Financial Year?"))
        return;
    Delete_Year(session, shown);
    browser->Remove_Current();
    FillFields();
}
