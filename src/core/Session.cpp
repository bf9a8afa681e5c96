#include "core/Session.h"

#include "core/Client.h"
#include "platform/values/DateText.h"
#include "platform/values/Failure.h"
#include "platform/values/Files.h"

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>

namespace {

/// Far more than the month, the year and the window positions ever take.
constexpr qint64 largestSettings = 1 << 20;

/// The settings store reads its file whole, waits without end for its lock, and saves by putting a new
/// file in the place of whatever the name leads to. So both are judged before the store is made.
QString Checked_Settings_Path(const QString& folder)
{
    const QString path = Resolve_Path(folder, "Settings.ini");
    if (QFile::exists(path))
        Check_Is_File(path, largestSettings);
    // The same lock as the store's, given up at once; only one that is held makes the store wait. A
    // lock is read to learn who holds it, and a pipe would keep that reading waiting too.
    QLockFile lock(path + ".lock");
    if (QFile::exists(lock.fileName()))
        Check_Is_File(lock.fileName(), largestSettings);
    if (!lock.tryLock(0) && lock.error() == QLockFile::LockFailedError)
        throw Failure("Cannot take the lock " + lock.fileName());
    return path;
}

} // namespace

Session::Session(Installation installation, Clock& clock, Prompts& prompts, Launcher& launcher)
    : installation(std::move(installation)),
      settings(Checked_Settings_Path(this->installation.folder), QSettings::IniFormat),
      clock(clock),
      prompts(prompts),
      launcher(launcher)
{
    gsClientName = this->installation.clientName;
    gsAttachmentsPath = Path_Of("Attachments");
}

Database& Session::Connect(std::optional<Database>& connection, const QString& path)
{
    if (!connection || connection->Path() != path)
        connection = Database::Open(path, installation.databasePassword);
    return *connection;
}

Database& Session::Working_Database()
{
    return Connect(workingDatabase, gsDBPath);
}

Database& Session::General_Database()
{
    return Connect(generalDatabase, gsGeneralDBPath);
}

void Session::Close_Databases()
{
    workingDatabase.reset();
    generalDatabase.reset();
}

QString Session::Path_Of(const QString& relative) const
{
    return Resolve_Path(installation.folder, relative);
}

QString Session::Find_Resource(const QString& relative) const
{
    const QString program = QCoreApplication::applicationDirPath();
    for (const QString& folder :
         {installation.folder, program + "/resources", program + "/../share/kelvora"}) {
        if (QString path = Resolve_Path(folder, relative); QFile::exists(path))
            return path;
    }
    return Path_Of(relative);
}

Client Session::Current_Client() const
{
    return Client(gsClientName);
}

QDate Session::Viewed_Month() const
{
    const int month = Month_Number(settings.value("Viewed/Month").toString());
    const int year = settings.value("Viewed/Year").toInt();
    return {year >= 1000 && year <= 9999 ? year : 2002, std::max(month, 1), 1};
}

void Session::Set_Viewed_Month(QDate month)
{
    settings.setValue("Viewed/Month", Month_Name(month.month()));
    settings.setValue("Viewed/Month Code", QString::number(month.month()));
    settings.setValue("Viewed/Year", QString::number(month.year()));
}
