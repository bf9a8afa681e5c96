#include "app/Commands.h"

// Monthly inputs

// Wages

// Advances and bonus
#include "advances/screens/frmAdvanceDeductions.h"
#include "advances/screens/frmAdvanceDetails.h"
#include "advances/screens/frmBonusRegister.h"

// Enquiries
#include "reports/periodic/screens/frmEmployeeWageInfo.h"
#include "reports/periodic/screens/frmEmployerContributionInfo.h"

// Monthly reports

// Periodic reports

// Employees

// Firms and rates
#include "masters/screens/frmSettings_IncomeTax_Slab.h"

// Commissions

// Activity log

// Administration

namespace {

template <class Form>
void Child(Session& session)
{
    session.workspace->Show<Form>();
}

template <class Form>
void Modal(Session& session)
{
    Show_Modal<Form>(session);
}

} // namespace

Commands Make_Commands()
{
    return {
        // Monthly inputs

        // Wages

        // Advances and bonus
        {"mnuPayment", frmAdvanceDetails::Show},
        {"mnuReceipts", frmAdvanceDetails::Show},
        {"mnuAdvanceDeductions", Child<frmAdvanceDeductions>},
        {"mnuBonusRegister", Child<frmBonusRegister>},

        // Enquiries
        {"mnuWageInfo", Child<frmEmployeeWageInfo>},
        {"mnuEmployerContributionInfo", Child<frmEmployerContributionInfo>},

        // Monthly reports

        // Periodic reports

        // Employees

        // Firms and rates
        {"mnuSettings_IncomeTax_Slab", Child<frmSettings_IncomeTax_Slab>},

        // Commissions

        // Activity log

        // Administration
    };
}
