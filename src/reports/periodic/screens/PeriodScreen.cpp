/*
 * Drives a report window for a firm and a fixed number of months, of which the user picks only the
 * first. A derived window creates its buttons and passes them to Lay_Out, which must run before
 * Load so that the date box exists when its date is set. Choosing a list entry updates the shown
 * end of the period and the state of the buttons. A click gathers the choice, checks that wages
 * exist and only then prepares and shows the report.
 */
#include "reports/periodic/screens/PeriodScreen.h"

#include "core/Lookups.h"
#include "platform/values/DateText.h"
#include "printing/screens/ShowReport.h"

#include <utility>

PeriodScreen::PeriodScreen(Session& session, const QString& caption, const char* label, int monthCount)
    : Screen(session, caption, label), monthCount(monthCount)
{
    cmbFirmName->Set_Width(36);
    // The activated signal comes from the user's choice alone and not from filling a list in code,
    // which is why Load sets the buttons itself.
    for (ComboBox* list : {from.cmbMonth, from.cmbYear})
        connect(list, &QComboBox::activated, this, &PeriodScreen::Show_Period_End);
    for (ComboBox* list : {cmbFirmName, from.cmbMonth, from.cmbYear})
        connect(list, &QComboBox::activated, this, &PeriodScreen::Enable_Report_Buttons);
}

void PeriodScreen::Lay_Out(const QString& firmLabel, LetterFields letterFields, const LayoutItem& buttons)
{
    auto* fraTo = Named<QWidget>("fraTo");
    // The end of the period follows from its beginning, so it is shown but cannot be changed.
    fraTo->setEnabled(false);
    const Form::Entry firm{firmLabel, cmbFirmName};
    const Form::Entry first{"From:", from.Side_By_Side()};
    const Form::Entry last{"To:", Frame{fraTo, to.Side_By_Side()}};
    const Form::Entry category{"Category:", cmbCategory};
    // The two boxes are created only for windows that print letters. Elsewhere the pointers are
    // tested before use.
    if (letterFields == WithLetterFields) {
        txtRefNo = new TextBox("txtRefNo", 15);
        dtpReportDate = new DateBox("dtpReportDate");
    }
    const Form chooser =
        txtRefNo
            ? Form{firm,    {"Ref. No.:", txtRefNo}, {"Date:", Row{dtpReportDate, Stretch{}}}, first, last,
                   category}
            : Form{firm, first, last, category};

    auto* cmdClose = new Button("cmdClose", "&Close");
    Column{chooser, Group{" Reports ", buttons}, Row{Stretch{}, cmdClose}}.Attach_To(this);
    Set_Close_Button(cmdClose);
}

void PeriodScreen::Load()
{
    Database& db = session.Working_Database();
    cmbCategory->Fill(Load_Category_Combo());
    cmbFirmName->Fill(Load_Firms(db));
    from.Load(db);
    if (dtpReportDate)
        dtpReportDate->Set_Date(session.clock.Today());
    // No month is chosen yet, so this disables the buttons until the user has picked one.
    Enable_Report_Buttons();
}

// Every button made here is remembered in reportButtons, and so is switched on and off with the
// choice of firm and month.
Button* PeriodScreen::Report_Button(const QString& name, const QString& caption,
                                    std::function<void(Button&)> action)
{
    Button* button = reportButtons.emplace_back(new Button(name, caption));
    On_Click(button, [button, action = std::move(action)] { action(*button); });
    return button;
}

// The preparation is stored with the button and runs at each click, with the choice as it stands
// at that moment.
Button* PeriodScreen::Return_Button(const QString& name, const QString& caption, Preparation prepare,
                                    AfterRefusal afterRefusal)
{
    return Report_Button(name, caption, [this, prepare = std::move(prepare), afterRefusal](Button& button) {
        const ReportChoice choice = Current_Choice();
        if (!Is_WagesRegister_Entered(choice)) {
            // Unless it is to stay enabled, the button remains off until the user picks a firm,
            // month or year again, which runs Enable_Report_Buttons.
            button.setEnabled(afterRefusal == StaysEnabled);
            return;
        }
        // The busy pointer lasts to the end of this block, so it covers both the preparation and
        // the showing.
        const BusyPointer busy;
        Show_Report(session, prepare(session.Working_Database(), choice));
    });
}

// The end of the period is worked out from the first month and not read from the disabled lists.
// Windows without letter fields give a null date and an empty reference.
ReportChoice PeriodScreen::Current_Choice() const
{
    return {.firmID = cmbFirmName->Current_ID(),
            .firmName = cmbFirmName->currentText(),
            .period = Period::Of_Months(from.Date(), monthCount),
            .category = static_cast<Category>(cmbCategory->Current_ID()),
            .reportDate = dtpReportDate ? dtpReportDate->Date() : QDate(),
            .refNo = txtRefNo ? txtRefNo->text() : QString()};
}

bool PeriodScreen::Is_WagesRegister_Entered(const ReportChoice& choice)
{
    // The message appears only when no wages are found, as the right side is not evaluated
    // otherwise.
    return Has_Wages(session.Working_Database(), choice) || Refuse("Wages Register is not Entered");
}

void PeriodScreen::Show_Period_End()
{
    if (!from.cmbMonth->Has_Choice())
        return;
    // The last month is known before the year is: any year will do to find it.
    const bool hasYear = from.cmbYear->Has_Choice();
    // With six months, October 2024 ends in March 2025. Before a year is chosen, October in 2000
    // still gives March, and only the month is shown.
    const QDate last =
        Period::Of_Months(hasYear ? from.Date() : QDate(2000, from.cmbMonth->Current_ID(), 1), monthCount).to;
    // The list is refilled with this single entry, so it holds nothing but the computed month.
    to.cmbMonth->Fill({{Month_Name(last.month()), last.month()}});
    if (hasYear)
        to.cmbYear->Fill({{QString::number(last.year()), last.year()}});
}

void PeriodScreen::Enable_Report_Buttons()
{
    // The category has no influence here. A date is valid only when both month and year are
    // chosen.
    for (Button* button : reportButtons)
        button->setEnabled(cmbFirmName->Has_Choice() && from.Date().isValid());
}
