#include "database/screens/YearScreen.h"

#include "database/FinancialYears.h"

YearScreen::YearScreen(Session& session, const char* caption) : Screen(session, caption, caption)
{
    Set_Close_Button(cmdClose);
    browser->cmdFirst->hide();
    browser->cmdLast->hide();
    const auto steps = [this](Button* button, const char* atTheEnd) {
        On_Click(button, [this, atTheEnd] {
            if (browser->Position() == position)
                prompts.Inform(atTheEnd);
            FillFields();
        });
    };
    steps(browser->cmdPrevious, "First Financial Year.");
    steps(browser->cmdNext, "Last Financial Year.");
}

void YearScreen::FillFields()
{
    position = browser->Position();
    shown = Find_Year(session.General_Database(), browser->Current_ID()).value_or(FinancialYear{});
    browser->setEnabled(!browser->Is_Empty());
    lblYearCode->setText(shown.YearCode);
    Show(shown);
}
