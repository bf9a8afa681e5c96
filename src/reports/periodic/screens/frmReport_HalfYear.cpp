#include "reports/periodic/screens/frmReport_HalfYear.h"

#include "reports/periodic/HalfYearlyReturns.h"

frmReport_HalfYear::frmReport_HalfYear(Session& session)
    : PeriodScreen(session, "Half - Yearly Reports", "Report: Half Year", 6)
{
    Lay_Out("Firm Name:", WithLetterFields,
            Column{Row{Return_Button("cmdLetter", "&Letter", Prepare_HalfYear_Letter),
                       Return_Button("cmdForm7", "FORM &7", Prepare_Form7)},
                   Row{Return_Button("cmdForm6_1", "FORM 6-&1", Prepare_Form6_1),
                       Return_Button("cmdForm6_2", "FORM 6-&2", Prepare_Form6_2)}});
}
