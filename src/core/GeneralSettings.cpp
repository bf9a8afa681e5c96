/*
 * Keeps the program-wide options as the single row of one table. Set_General_Settings reads that
 * row and, when there is none, has Update_General_Settings write the defaults.
 */
#include "core/GeneralSettings.h"

#include "platform/sql/Transaction.h"
#include "platform/values/Failure.h"

const Table<GeneralSettings> generalSettingsTable{
    "GeneralSettings",
    Field{"Printer", &GeneralSettings::gsPrinter},
    Field{"Path_Picture", &GeneralSettings::gsPath_Picture},
    Field{"Path_Explorer", &GeneralSettings::gsPath_Explorer},
    Field{"Path_PDF", &GeneralSettings::gsPath_PDF},
    Field{"Path_PageMaker", &GeneralSettings::gsPath_PageMaker},
    Field{"Path_Default_Browse", &GeneralSettings::gsPath_Default_Browse},
    Field{"Path_Default_Download", &GeneralSettings::gsPath_Default_Download},
    Field{"Path_Dropbox_Folder", &GeneralSettings::gsPath_Dropbox_Folder},
    Field{"Path_Winrar_Application_File", &GeneralSettings::gsPath_Winrar_Application_File},
};

GeneralSettings Set_General_Settings(Database& db)
{
    return In_Routine("General Settings", "Set_General_Settings", [&] {
        std::optional<GeneralSettings> settings = generalSettingsTable.First(db);
        // emplace fills the optional with the defaults as well as passing them on, so there is a
        // value from here on.
        if (!settings)
            Update_General_Settings(db, settings.emplace());
        // Only the returned settings get the default viewer; the stored row keeps its empty path.
        if (settings->gsPath_Picture.isEmpty())
            settings->gsPath_Picture = GeneralSettings::defaultPictureViewer;
        return *settings;
    });
}

void Update_General_Settings(Database& db, const GeneralSettings& settings)
{
    In_Routine("General Settings", "Update_General_Settings", [&] {
        // The delete and the insert are committed together. A delete on its own would leave the
        // table empty, and the next load would then store the defaults in place of the user's
        // settings.
        Transaction transaction(db);
        generalSettingsTable.Delete_All(db);
        generalSettingsTable.Insert(db, settings);
        transaction.Commit();
    });
}
