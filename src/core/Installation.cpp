/*
 * Finds the application folder and reads or writes the settings file in it. Load starts from the
 * defaults, overwrites a member for each setting it meets, and throws at the first line it cannot
 * accept. Save_If_Missing writes out the current members under the same keys, and one table ties
 * each key to its member for both directions.
 */
#include "core/Installation.h"

#include "platform/values/Failure.h"
#include "platform/values/Files.h"
#include "platform/values/Text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>

// The file is read line by line: QSettings would cut a password short at a comma or a semicolon.

namespace {

constexpr const char* fileName = "Installation.ini";
/// Far more than a settings file ever holds.
constexpr qint64 largestFile = 1 << 20;

// A new setting needs a member and an entry here, with the array size raised to match.
const std::array<std::pair<const char*, QString Installation::*>, 5> keys{{
    {"Client_Name", &Installation::clientName},
    {"DatabasePassword", &Installation::databasePassword},
    {"AdministratorName", &Installation::administratorName},
    {"SitePrinter1", &Installation::sitePrinter1},
    {"SitePrinter2", &Installation::sitePrinter2},
}};

QString Unquoted(const QString& value)
{
    // The size test keeps a lone quote from counting as both the opening and the closing one. Only
    // the outer pair is taken off.
    const bool quoted = value.size() > 1 && value.startsWith(u'"') && value.endsWith(u'"');
    return quoted ? value.mid(1, value.size() - 2) : value;
}

} // namespace

QString Installation::Find_Application_Folder()
{
    // A variable that is set but empty counts as unset. A relative path is fixed against the
    // current directory now, so a later change of directory does not move the folder.
    if (const QString home = qEnvironmentVariable("KELVORA_HOME"); !home.isEmpty())
        return QFileInfo(home).absoluteFilePath();
    QString own = QCoreApplication::applicationDirPath();
    if (QFileInfo(Resolve_Path(own, "Data")).isDir())
        return own;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Kel-Vora";
}

Installation Installation::Load(const QString& folder)
{
    Installation installation{.folder = folder};
    QFile file(Resolve_Path(folder, fileName));
    if (!QFileInfo(file).exists())
        return installation;
    // The size is checked before readAll takes the whole file into memory.
    Check_Is_File(file.fileName(), largestFile);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(QString("Cannot read %1: %2").arg(file.fileName(), file.errorString()));

    // A setting where the program does not look for it would be ignored without a word, and a
    // password typed under the wrong heading would leave the shipped one in force.
    const auto refusal = [&](int line, const QString& problem) {
        return Failure(QString("%1, line %2: %3.").arg(file.fileName()).arg(line).arg(problem));
    };
    QString section = "General";
    // 0 stands for [General], which is also assumed before the first heading. Lines are numbered
    // from 1, so 0 never means a real line.
    int otherSection = 0; ///< The line of the heading above, unless that is [General].
    const auto otherSectionRefusal = [&] {
        return refusal(otherSection, "unknown section [" + section + "]");
    };
    QHash<QString, int> lineOf; ///< Of each key met, by its name.
    int number = 0;
    for (const QString& untrimmed :
         QString::fromUtf8(file.readAll()).remove(QChar::ByteOrderMark).split(u'\n')) {
        ++number;
        const QString line = untrimmed.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            // An unknown heading is not refused at once, because a known key on the next line
            // earns a more precise message. A second heading settles that there was none.
            if (otherSection)
                throw otherSectionRefusal();
            section = line.mid(1, line.size() - 2).trimmed();
            otherSection = Is_Same_Text(section, "General") ? 0 : number;
            continue;
        }
        // A replacement character shows that the bytes were not valid UTF-8. The line is refused
        // rather than stored as a garbled value; comments have been skipped before this test.
        if (!line.contains(u'=') || line.contains(QChar::ReplacementCharacter))
            throw refusal(number, "not a setting");
        const QString name = line.section(u'=', 0, 0).trimmed();
        const auto key =
            std::ranges::find_if(keys, [&](const auto& known) { return Is_Same_Text(name, known.first); });
        if (otherSection && key != keys.end())
            throw refusal(number,
                          QString("%1 stands under [%2], not under [General]").arg(key->first, section));
        if (otherSection)
            throw otherSectionRefusal();
        if (key == keys.end())
            throw refusal(number, "unknown setting " + name);
        // Which of the two was meant is anyone's guess.
        if (const int earlier = lineOf.value(key->first)) {
            throw Failure(QString("%1, lines %2 and %3: %4 is set twice.")
                              .arg(file.fileName())
                              .arg(earlier)
                              .arg(number)
                              .arg(key->first));
        }
        // Filed under the table's spelling, not the typed one, so differing spellings of a key
        // that Is_Same_Text accepts still count as the same. The lookup above gives 0 for a key
        // not yet met.
        lineOf.insert(key->first, number);
        // Everything after the first equals sign belongs to the value: "SitePrinter1=a=b" gives
        // "a=b". Trimming comes before the quotes are removed, so quotes preserve outer spaces.
        installation.*key->second = Unquoted(line.section(u'=', 1).trimmed());
    }
    // Reached when only blank lines or comments follow an unknown heading.
    if (otherSection)
        throw otherSectionRefusal();
    // A key that is left out keeps its default, but one written with nothing after the equals sign
    // is refused here.
    if (installation.databasePassword.isEmpty() || installation.administratorName.isEmpty())
        throw Failure(file.fileName() + ": DatabasePassword and AdministratorName may not be empty.");
    return installation;
}

void Installation::Save_If_Missing() const
{
    const QString path = Resolve_Path(folder, fileName);
    if (QFile::exists(path))
        return;
    QString text = "[General]\n";
    for (const auto& [key, member] : keys)
        text += QString("%1=%2\n").arg(key, this->*member);
    QSaveFile file(path);
    // The permissions are narrowed before the text goes in, since it holds the password. QSaveFile
    // puts the file under its real name only at commit, so a failed write leaves no partial file
    // that would make the next call return early.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(text.toUtf8()) < 0 || !file.flush() || !file.commit())
        throw Failure(QString("Cannot write %1: %2").arg(path, file.errorString()));
}
