/*
 * Shows the advance windows for the employee of the first stored advance and prints the ledger
 * once for each client layout; without an advance it does nothing.
 */
#include "advances/screens/frmAdvanceDetails.h"
#include "advances/screens/frmAdvanceLedger.h"
#include "core/screens/Workspace.h"
#include "database/tables/Advances.h"
#include "devtool/Gallery.h"

#include <QScopedValueRollback>

namespace {

void Choose_Employee(const QWidget& form, int employeeID)
{
    auto* list = form.findChild<ComboBox*>();
    // Selecting in code does not make a combo box emit activated, so the signal is sent by hand,
    // as if a user had chosen. An ID that is not in the list sends nothing.
    if (list->Select_ID(employeeID))
        emit list->activated(list->currentIndex());
}

} // namespace

void Add_Advances(const Gallery& gallery)
{
    Session& session = gallery.session;
    const std::optional<AdvanceEntry> advance = advanceTable.First(session.Working_Database());
    if (!advance)
        return;
    if (const auto* payments = session.workspace->Show<frmAdvanceDetails>())
        Choose_Employee(*payments, advance->EmployeeID);

    // The client decides between the two layouts.
    for (const char* client : {"Malnad Group", "Mossgard"}) {
        // Puts the session's own client name back at the end of each pass, also when an exception
        // leaves the loop.
        const QScopedValueRollback<QString> asClient(session.gsClientName, client);
        if (auto* ledger = session.workspace->Show<frmAdvanceLedger>()) {
            Choose_Employee(*ledger, advance->EmployeeID);
            ledger->findChild<Button*>("cmdShow")->click();
            ledger->findChild<Button*>("cmdPrint")->click();
        }
        // The first pass also photographs and closes the payments window opened above.
        gallery.Photograph_Open_Forms();
    }
}
