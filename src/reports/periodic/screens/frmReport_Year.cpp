/*
 * Offers the yearly letter, the fund forms and Form U for twelve months, on top of the choosers
 * and wages check of PeriodScreen. The buttons differ in what follows a refusal.
 */
#include "reports/periodic/screens/frmReport_Year.h"

#include "reports/periodic/FormU.h"
#include "reports/periodic/YearlyReturns.h"

#include <utility>

frmReport_Year::frmReport_Year(Session& session) : PeriodScreen(session, "Yearly Reports", "Report: Year", 12)
{
    // A fund button that was refused for lack of wages waits for a new choice. Form U below is
    // made without this helper and takes the default, so it stays enabled.
    const auto fundReturn = [this](const QString& name, const QString& caption, Preparation prepare) {
        return Return_Button(name, caption, std::move(prepare), WaitsForNewChoice);
    };
    Lay_Out("Firm Name :", WithLetterFields,
            Column{Row{fundReturn("cmdLetter", "&Letter", Prepare_Year_Letter),
                       fundReturn("cmdForm12A", "FORM 12A", Prepare_Year_Form12A)},
                   Row{fundReturn("cmdForm3A_1", "FORM 3A-1", Prepare_Form3A_1),
                       fundReturn("cmdForm6A_1", "FORM 6A-1", Prepare_Form6A_1)},
                   Row{fundReturn("cmdForm3A_2", "FORM 3A-2", Prepare_Form3A_2),
                       fundReturn("cmdForm6A_2", "FORM 6A-2", Prepare_Form6A_2)},
                   Return_Button("cmdForm_U", "FORM U", Prepare_Form_U)});
}
