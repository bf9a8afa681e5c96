/*
 * Runs the view and edit cycle of a window that holds one month's amounts, and leaves reading and
 * writing them to the derived class. The flag isNewMonth steers it: it is worked out on loading,
 * after saving and after deleting, and Set_View_Mode then clears or rereads the grid and sets the
 * buttons by it. A derived class has to call Lay_Out before the window is used, because editing
 * needs the grid passed there.
 */
#include "advances/screens/MonthAmountsScreen.h"

#include "platform/ui/GridView.h"
#include "platform/ui/Layout.h"
#include "platform/values/DateText.h"

MonthAmountsScreen::MonthAmountsScreen(Session& session, const char* caption)
    : Screen(session, caption, caption),
      firmID(session.glFirmID),
      month(session.Viewed_Month()),
      label(caption)
{
    state.Swap_Caption(cmdDeleteCancel, "&Delete", "&Cancel");
    state.Enable_While_Viewing({cmdClose});
    Set_Close_Button(cmdClose);
    On_Click(cmdNewEditSave, [this] { state.Is_Editing() ? Save() : Set_Edit_Mode(); });
    // Cancelling goes through Set_View_Mode, which clears or rereads the grid and so drops what
    // was typed.
    On_Click(cmdDeleteCancel, Typing::Discarded, [this] { state.Is_Editing() ? Set_View_Mode() : Delete(); });
}

void MonthAmountsScreen::Lay_Out(const LayoutItem& content, GridView* grid, int amountColumn)
{
    amounts = grid;
    this->amountColumn = amountColumn;
    grid->Set_Visible_Rows(14);
    state.Enable_While_Editing({grid});

    auto* lblMonthYear = new ValueLabel("lblMonthYear", 20, Qt::AlignHCenter);
    lblMonthYear->setText(Format_Date(month, u"MMMM-yyyy"));
    Column{
        Row{Stretch{}, lblMonthYear, Stretch{}},
        Expand{content},
        Row{Stretch{}, cmdNewEditSave, cmdDeleteCancel, cmdClose},
    }
        .Attach_To(this);
}

void MonthAmountsScreen::Load()
{
    isNewMonth = !Is_Stored();
    Set_View_Mode();
}

void MonthAmountsScreen::Fill()
{
    const BusyPointer busy;
    In_Routine(label, "FillFields", [this] { FillFields(); });
}

void MonthAmountsScreen::Set_View_Mode()
{
    // Read first: after a failure, Edit must not offer an empty grid to be saved over the month.
    if (isNewMonth)
        ClearFields();
    else
        Fill();
    state.Set_Editing(false);
    cmdNewEditSave->setText(isNewMonth ? "&New" : "&Edit");
    cmdDeleteCancel->setEnabled(!isNewMonth);
}

void MonthAmountsScreen::Set_Edit_Mode()
{
    // A stored month is already in the grid from Set_View_Mode; a new one was left empty there and
    // gets its proposals only now.
    if (isNewMonth)
        Fill();
    state.Set_Editing(true);
    cmdNewEditSave->setText("&Save");
    cmdDeleteCancel->setEnabled(true);
    amounts->Focus_Cell(0, amountColumn);
}

void MonthAmountsScreen::Save()
{
    if (!Confirm_Save())
        return;
    // A save that leaves nothing stored turns the window back to a new month, with New offered and
    // Delete disabled.
    isNewMonth = !In_Routine(label, "SaveFields", [this] { return SaveFields(); });
    Set_View_Mode();
}

void MonthAmountsScreen::Delete()
{
    if (!prompts.Confirm_Deletion("Do you want to Delete?"))
        return;
    Delete_Month();
    // Has to be set before Set_View_Mode, which would otherwise read the deleted month.
    isNewMonth = true;
    Set_View_Mode();
}
