#pragma once

#include "core/ContributionRates.h"
#include "core/GeneralSettings.h"
#include "core/Installation.h"
#include "core/UserRights.h"
#include "platform/values/Clock.h"

#include <QSettings>

class Client;
class Launcher;
class Prompts;
class Report;
class Workspace;

/// The state of one run of the program. It is passed by reference, so that tests can make their own.
class Session {
public:
    Session(Installation installation, Clock& clock, Prompts& prompts, Launcher& launcher);

    const Installation installation;
    /// Month, year, login and window positions, kept beside Installation.ini, so that each
    /// installation has its own.
    QSettings settings;
    Clock& clock;
    Prompts& prompts;
    Launcher& launcher;
    Workspace* workspace = nullptr; ///< The main window's child windows, while there is a main window.

    /// The connection to gsDBPath, opened on first use and again when that path changes. Do not keep it.
    [[nodiscard]] Database& Working_Database();
    [[nodiscard]] Database& General_Database();
    /// Before a data file is replaced or removed.
    void Close_Databases();

    /// A file or folder of the application folder, such as "Photos/7.jpg", in any letter case.
    [[nodiscard]] QString Path_Of(const QString& relative) const;
    /// The same, else the installed resource of that name. The result need not exist.
    [[nodiscard]] QString Find_Resource(const QString& relative) const;

    // The data files and the working year
    bool gbGeneralDB = false; ///< The installation has financial years.
    QString gsGeneralDBPath;
    QString gsDBPath;
    int glOpeningYear = 0;
    QString gsYearCode;
    QDate gsOpeningDate;
    QDate gsClosingDate;
    QString gsAttachmentsPath;

    // The user
    int giUserCode = 0;
    QString gsUserName;
    bool gbAdministrator = false;
    UserRights rights;

    // What the next window is to work on
    int giFirmCount = 0;
    int glFirmID = 0;
    QString gsEmployeeStatus;
    QString gsAdvanceType;
    int glPickedEmployeeID = 0;
    int glPickedAllowanceID = 0;
    std::shared_ptr<Report> goCurrentReport;

    /// The first day of the month last chosen in the month selection.
    [[nodiscard]] QDate Viewed_Month() const;
    void Set_Viewed_Month(QDate month);

    QString gsClientName;
    [[nodiscard]] Client Current_Client() const;

    bool gbShowBackPicture = true;
    ContributionRates rates; ///< In force for a month that has not been saved yet.
    GeneralSettings general;

private:
    Database& Connect(std::optional<Database>& connection, const QString& path);

    std::optional<Database> workingDatabase;
    std::optional<Database> generalDatabase;
};
