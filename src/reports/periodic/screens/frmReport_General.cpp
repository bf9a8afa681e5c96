/*
 * Prints joining letters and pension forms for a chosen employee, and a list of the firm's working
 * employees. Paper_Button makes each employee button and ties it to one EmployeePaper value, so
 * all eight share a single handler. The constructor builds them, Load fills the employees and sets
 * the buttons for the first time, and each later pick sets them again.
 */
#include "reports/periodic/screens/frmReport_General.h"

#include "core/Lookups.h"
#include "platform/ui/Layout.h"
#include "printing/screens/ShowReport.h"

frmReport_General::frmReport_General(Session& session)
    : Screen(session, "General Reports", "Report: General"), firmID(session.glFirmID)
{
    using enum EmployeePaper;
    cmbEmployeeName->Set_Width(36);
    const Column reports{Row{Paper_Button("cmdPFJoinLetter1", "PF Join Letter -1", PFJoin1),
                             Paper_Button("cmdPFJoinLetter2", "PF Join Letter -2", PFJoin2)},
                         Row{Paper_Button("cmdESIJoinLetter1", "ESI Join Letter -1", ESIJoin1),
                             Paper_Button("cmdESIJoinLetter2", "ESI Join Letter -2", ESIJoin2)},
                         Row{Paper_Button("cmdForm10_1", "Form10(E.P.S)-1", Pension1),
                             Paper_Button("cmdForm10_2", "Form10(E.P.S)-2", Pension2)},
                         Row{Paper_Button("cmdForm10_3", "Form10(E.P.S)-3", Pension3),
                             Paper_Button("cmdForm10_4", "Form10(E.P.S)-4", Pension4)},
                         cmdDetails};
    Column{Form{{"Employee Name", cmbEmployeeName}}, Group{" Reports ", reports}, Row{Stretch{}, cmdClose}}
        .Attach_To(this);
    Set_Close_Button(cmdClose);

    connect(cmbEmployeeName, &QComboBox::activated, this, &frmReport_General::Enable_Paper_Buttons);
    // cmdDetails is not among paperButtons, so it works without a chosen employee. Inside the
    // lambda this->session is needed, because the plain name would mean the constructor's
    // parameter, which is not captured.
    On_Click(cmdDetails, [this] {
        const BusyPointer busy;
        Show_Report(this->session, Prepare_Working_Employees(this->session.Working_Database(), firmID));
    });
}

void frmReport_General::Load()
{
    cmbEmployeeName->Fill(Load_ComboValues_With_ItemData(session.Working_Database(), "Employees", firmID,
                                                         FirstEntry::AllOrNone));
    // Filling the box does not send activated, so the buttons have to be set here once.
    Enable_Paper_Buttons();
}

Button* frmReport_General::Paper_Button(const QString& name, const QString& caption, EmployeePaper paper)
{
    Button* button = paperButtons.emplace_back(new Button(name, caption));
    // The paper is fixed when the button is made, but the employee is read at the click, so a
    // later choice in the box counts.
    On_Click(button, [this, paper] {
        Show_Report(session, Prepare_Employee_Paper(session.Working_Database(), paper, firmID,
                                                    cmbEmployeeName->Current_ID()));
    });
    return button;
}

void frmReport_General::Enable_Paper_Buttons()
{
    // Entry 0 is the one added by FirstEntry::AllOrNone, and -1 means no entry at all. Both switch
    // the buttons off; index 1 is the first real employee.
    for (Button* button : paperButtons)
        button->setEnabled(cmbEmployeeName->currentIndex() > 0);
}
