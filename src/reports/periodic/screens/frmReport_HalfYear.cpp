/*
 * Offers a covering letter and three ESI forms for a period of six months. PeriodScreen supplies
 * the choosers and the wages check; this constructor only pairs each button with the function that
 * prepares its report.
 */
#include "reports/periodic/screens/frmReport_HalfYear.h"

#include "reports/periodic/HalfYearlyReturns.h"

frmReport_HalfYear::frmReport_HalfYear(Session& session)
    : PeriodScreen(session, "Half - Yearly Reports", "Report: Half Year", 6)
{
    using ESIPreparation = ReportRequest (*)(Database&, const ReportChoice&, const Client&);
    const auto esiReturn = [this](const QString& name, const QString& caption, ESIPreparation prepare) {
        // The ESI forms need a Client as a third argument, which Preparation does not have, so the
        // lambda adds it. It is fetched at each click, not when the window opens.
        return Return_Button(name, caption, [this, prepare](Database& db, const ReportChoice& choice) {
            return prepare(db, choice, this->session.Current_Client());
        });
    };
    Lay_Out("Firm Name:", WithLetterFields,
            Column{Row{Return_Button("cmdLetter", "&Letter", Prepare_HalfYear_Letter),
                       esiReturn("cmdForm7", "FORM &7", Prepare_Form7)},
                   Row{esiReturn("cmdForm6_1", "FORM 6-&1", Prepare_Form6_1),
                       esiReturn("cmdForm6_2", "FORM 6-&2", Prepare_Form6_2)}});
}
