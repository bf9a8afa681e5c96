#include "database/screens/BackupRestore.h"

#include "core/Backup.h"
#include "core/Session.h"
#include "database/Restore.h"
#include "database/screens/Reload.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Prompts.h"
#include "platform/values/DateText.h"
#include "platform/values/Failure.h"
#include "platform/values/Files.h"

#include <QDir>
#include <QFileInfo>

namespace {

struct Job {
    const char* caption;
    const char* failureText;
};
constexpr Job backup{"KEL-VORA : Backup", "Error while backup"};
constexpr Job restore{"KEL-VORA : Restore", "Error while Restore"};

bool Attempt(Session& session, const Job& job, const std::function<void()>& work)
{
    try {
        const BusyPointer busy;
        work();
        return true;
    } catch (const Failure& failure) {
        session.prompts.Tell(job.failureText + QString("\rError %1 : ").arg(failure.number) +
                                 failure.description,
                             Prompts::Icon::Error, job.caption);
        return false;
    }
}

bool May_Write(Session& session, const QString& path)
{
    return !QFile::exists(path) || session.prompts.Confirm("Data file already exists! overwrite?");
}

QString Date_Name(const Session& session)
{
    return Format_Date(session.clock.Today(), u"yyyyMMdd");
}

} // namespace

void Backup_Data(Session& session)
{
    const QString target = session.prompts.Choose_File_To_Save(
        {"Save backup as", "Backup Files (*.BPR)|*.BPR", session.Path_Of("Backup"), Date_Name(session)});
    if (target.isEmpty() || !May_Write(session, target))
        return;
    Attempt(session, backup, [&] {
        const QFileInfo file(target);
        if (file.exists() && file.dir() == QFileInfo(session.gsDBPath).dir() &&
            !file.suffix().compare("mdb", Qt::CaseInsensitive))
            throw Failure("A backup cannot take the place of a data file.");
        Copy_File_Safely(session.gsDBPath, target);
        session.prompts.Inform("Data Backup Completed Successfully.");
    });
}

void Restore_Data(Session& session)
{
    if (!session.prompts.Ask("Use this option only if current data file is corrupted/missing\r"
                             "Restore will overwrite current data file with older version !\r\r"
                             "                Do you wish to continue ?",
                             Prompts::Icon::Question, restore.caption))
        return;
    const QString chosen = session.prompts.Choose_File_To_Open(
        {"Restore From", "Restore Files (*.BPR)|*.BPR", session.installation.folder});
    if (chosen.isEmpty() || !May_Write(session, session.gsDBPath))
        return;
    if (!Attempt(session, restore, [&] {
            Restore_Working_Database(session, chosen,
                                     [&](const QString& text) { session.prompts.Error(text); });
        }))
        return;
    Reload_Working_Database(session);
    session.prompts.Inform("Restore Over.");
}

void Auto_Backup_Data(Session& session)
{
    Prompts& prompts = session.prompts;
    Attempt(session, backup, [&] {
        const QString folder = session.Path_Of("Backup");
        if (!QFileInfo(folder).isDir()) {
            prompts.Inform("Backup path not found, saving to path " + folder);
            Make_Folder(folder);
        }
        const QString file = Resolve_Path(folder, Date_Name(session) + ".BPR");
        Copy_File_Safely(session.gsDBPath, file);
        prompts.Inform("Auto Data Backup Completed Successfully.\r\nPath: " + file);

        const GeneralSettings& general = session.general;
        if (general.gsPath_Dropbox_Folder.isEmpty())
            return;
        if (!QFileInfo(general.gsPath_Dropbox_Folder).isDir()) {
            prompts.Error("Dropbox folder not found.");
            return;
        }
        const QString archive =
            Write_Weekday_Copy(session.gsDBPath, general.gsPath_Dropbox_Folder,
                               general.gsPath_Winrar_Application_File, session.clock.Today());
        prompts.Inform("Data Copied to Dropbox Folder.\r\nPath: " + archive);
    });
}
