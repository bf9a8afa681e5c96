/*
 * Runs the part that enquiry windows share: it fills the month and year lists, checks the choice
 * and passes a range to the derived window, which does the listing.
 */
#include "reports/periodic/screens/EnquiryScreen.h"

#include "core/Lookups.h"

// The firm is copied when the window is created, so a later change in the session does not reach
// it.
EnquiryScreen::EnquiryScreen(Session& session, const char* caption)
    : Screen(session, caption, caption), firmID(session.glFirmID)
{
    cmbFromYear->Set_Width(4);
    cmbToYear->Set_Width(4);
    Set_Close_Button(cmdClose);
    // The derived window's functions are reached only on a click, when its own construction is
    // over.
    On_Click(cmdShow, [this] { Show_Chosen_Range(); });
    On_Click(cmdAll, [this] { Show_All(); });
}

void EnquiryScreen::Load()
{
    Database& db = session.Working_Database();
    const std::vector<Choice> months = Load_Months(db);
    const std::vector<Choice> years = Load_Enquiry_Years(db);
    cmbFromMonth->Fill(months);
    cmbToMonth->Fill(months);
    cmbFromYear->Fill(years);
    cmbToYear->Fill(years);
    // Comes after the fills, so that the window opens with no period chosen.
    Clear_Period();
    lblFirmName->setText(Get_Firm_Name(db, firmID));
}

void EnquiryScreen::Clear_Period()
{
    for (ComboBox* list : periodLists)
        list->setCurrentIndex(-1);
}

void EnquiryScreen::Show_Chosen_Range()
{
    // All four lists must have a choice before a date is built from them; otherwise the user is
    // sent to the first list.
    if (std::ranges::all_of(periodLists, &ComboBox::Has_Choice))
        Show_Range({QDate(cmbFromYear->Current_ID(), cmbFromMonth->Current_ID(), 1),
                    QDate(cmbToYear->Current_ID(), cmbToMonth->Current_ID(), 1)});
    else
        Refuse("Select Month AND Year", cmbFromMonth);
}

ValueLabel* EnquiryScreen::Total_Box(const QString& name)
{
    return new ValueLabel(name, 13, Qt::AlignHCenter);
}
