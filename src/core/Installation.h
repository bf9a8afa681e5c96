#pragma once

#include <QString>

/// The application folder and the settings of its Installation.ini.
struct Installation {
    QString folder;
    QString clientName;
    QString databasePassword = "BrixaLoven";
    QString administratorName = "Administrator";
    QString sitePrinter1;
    QString sitePrinter2;

    /// $KELVORA_HOME; else the program's own folder when it holds Data; else the user's data folder.
    [[nodiscard]] static QString Find_Application_Folder();

    /// The defaults when there is no file. Throws when the file cannot be read or makes no sense.
    [[nodiscard]] static Installation Load(const QString& folder);
    /// Writes Installation.ini unless it exists.
    void Save_If_Missing() const;
};
