#include "app/Commands.h"

// Monthly inputs

// Wages

// Advances and bonus

// Enquiries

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

        // Enquiries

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
