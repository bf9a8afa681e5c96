/*
 * Checks that an installation written by the previous release can be opened, brought up to the
 * current schema and worked with, while its files keep their encryption format. The test works on
 * a copy, adds the wages of a month, closes the databases and then examines the files through a
 * separate connection. At the end the session opens the year file again and must find the same
 * wages.
 */
#include "core/Lookups.h"
#include "database/SchemaUpdate.h"
#include "database/WorkingYear.h"
#include "sample/SampleData.h"
#include "support/Fakes.h"

#include <QDirIterator>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

/// The installation that the release before wrote: General.mdb, and a year file with two firms and a
/// saved year. Its files are in SQLCipher 3's form, with its page size and key derivation.
void Copy_Older_Installation(const QString& folder)
{
    const QDir source(KELVORA_SOURCE_DIR "/tests/app/files/older-release");
    for (QDirIterator files(source.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        // next() moves to the file that filePath() then names, so it has to come first.
        const QString target = folder + u'/' + source.relativeFilePath(files.next());
        QDir().mkpath(QFileInfo(target).path());
        ASSERT_TRUE(QFile::copy(files.filePath(), target));
        // QFile::copy takes over the permissions, so a read-only source would give databases that
        // cannot be written.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }
}

/// Whether the file opens when the engine reads it with the defaults of this SQLCipher's format version.
bool Opens_As_Version(const QString& path, int version)
{
    Database db = Database::In_Memory();
    // The default applies to databases attached afterwards, so it must be set before ATTACH.
    db.Execute(QString("PRAGMA cipher_default_compatibility = %1").arg(version));
    try {
        db.Execute("ATTACH DATABASE ? AS other KEY 'BrixaLoven'", {path});
        // Counting the tables makes the engine decrypt the file. With the wrong version, attaching
        // or this first read fails, and the answer is false.
        return db.Value<int>("SELECT COUNT(*) FROM other.sqlite_master") > 0;
    } catch (const Failure&) {
        return false;
    }
}

} // namespace

TEST(FileFormatTest, AFileOfTheReleaseBeforeOpensIsBroughtUpToDateAndSavedInItsOwnForm)
{
    const QTemporaryDir folder;
    Copy_Older_Installation(folder.path());
    FakeClock clock;
    FakePrompts prompts;
    FakeLauncher launcher;
    Session session{Installation::Load(folder.path()), clock, prompts, launcher};
    Set_Basic_Values(session);
    ASSERT_EQ(session.glOpeningYear, 2024);
    QStringList warnings;
    Update_Database_Changes(session.Working_Database(), [&](const QString& text) { warnings << text; });
    EXPECT_THAT(warnings, testing::IsEmpty());
    EXPECT_NO_THROW(Check_Own_Schema(session.Working_Database()));

    const QString february =
        "SELECT SUM(NetPay) FROM WagesRegister WHERE FirmID = 1 AND WageDate = '2025-02-01'";
    EXPECT_EQ(session.Working_Database().Value<std::int64_t>(february), 511'560'000);
    Build_And_Save_Month(session, 1, {2025, 3, 1});
    const QString march =
        "SELECT group_concat(EmployeeID || ':' || NetPay) FROM "
        "(SELECT * FROM WagesRegister WHERE FirmID = 1 AND WageDate = '2025-03-01' ORDER BY 1)";
    const QString saved = session.Working_Database().Value<QString>(march);
    EXPECT_THAT(saved.split(u','), testing::SizeIs(3));
    session.Close_Databases();

    for (const QString& file : {session.gsGeneralDBPath, session.gsDBPath}) {
        EXPECT_TRUE(Opens_As_Version(file, 3)) << qPrintable(file);
        // Failing as version 4 shows that the writing above did not convert the file.
        EXPECT_FALSE(Opens_As_Version(file, 4)) << qPrintable(file);
    }
    EXPECT_EQ(session.Working_Database().Value<QString>(march), saved);
}
