#include "database/screens/Reload.h"

#include "core/Lookups.h"
#include "core/screens/ErrorBox.h"
#include "database/SchemaUpdate.h"
#include "database/WorkingYear.h"

void Reload_Working_Database(Session& session)
{
    const auto step = [&](const std::function<void()>& work) {
        Guard(session.prompts, "Main Module", "Reload_Working_Database", work);
    };
    session.rates = {}; // Never another file's.
    step([&] {
        Update_Database_Changes(session.Working_Database(),
                                [&](const QString& text) { session.prompts.Error(text); });
    });
    step([&] { session.rates = Load_Contribution_Rates(session.Working_Database()); });
    step([&] { session.giFirmCount = Get_RecordsCount(session.Working_Database(), "FirmDetails"); });
}
