/*
 * Runs a month's input dialog around two steps left to the derived screen: Load writes the heading
 * and calls Fill, and a confirmed Update calls Save. Firm and month are fixed at construction.
 */
#include "wages/screens/MonthInputScreen.h"

#include "core/Lookups.h"
#include "platform/values/DateText.h"

MonthInputScreen::MonthInputScreen(Session& session, const char* caption, const QString& updateQuestion)
    : Screen(session, caption, caption), firmID(session.glFirmID), month(session.Viewed_Month())
{
    Set_Close_Button(cmdClose);
    On_Click(cmdUpdate, [this, updateQuestion] {
        if (!prompts.Confirm(updateQuestion))
            return;
        // The plain name would mean the constructor's parameter, which is not captured; this->
        // reaches the member.
        Save(this->session.Working_Database());
        prompts.Inform("Update Completed Successfully.");
    });
}

void MonthInputScreen::Lay_Out(const LayoutItem& content)
{
    Column{Form{{"Firm Name:", lblFirmName}, {"Month:", Row{lblMonth, "Year:", lblYear, Stretch{}}}},
           Expand{content}, Row{Stretch{}, cmdUpdate, cmdClose}}
        .Attach_To(this);
}

void MonthInputScreen::Load()
{
    Database& db = session.Working_Database();
    lblFirmName->setText(Get_Firm_Name(db, firmID));
    lblMonth->setText(Month_Name(month.month()));
    lblYear->setText(QString::number(month.year()));
    // Called from here and not from the constructor, where the derived class's Fill could not be
    // reached yet.
    Fill(db);
}
