#pragma once

#include "platform/sql/Table.h"

/// The options that belong to no firm: the one row of the table of the same name.
struct GeneralSettings {
    /// Stands for the desktop's own picture viewer.
    static constexpr const char* defaultPictureViewer = "rundll32.exe shimgvw.dll,ImageView_Fullscreen";

    QString gsPrinter = "Local";
    QString gsPath_Picture = defaultPictureViewer;
    QString gsPath_Explorer;
    QString gsPath_PDF;
    QString gsPath_PageMaker;
    QString gsPath_Default_Browse;
    QString gsPath_Default_Download;
    QString gsPath_Dropbox_Folder;          ///< Receives the weekday copy of the automatic backup.
    QString gsPath_Winrar_Application_File; ///< Compresses that copy.

    bool operator==(const GeneralSettings&) const = default;
};
extern const Table<GeneralSettings> generalSettingsTable;

/// Loads the settings; an empty table is given the defaults.
[[nodiscard]] GeneralSettings Set_General_Settings(Database& db);
void Update_General_Settings(Database& db, const GeneralSettings& settings);
