/*
 * Runs Launcher against small shell scripts that act as the desktop's opener, and checks both its
 * answer and the path it handed over.
 */
#include "platform/ui/Launcher.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

/// An opener that notes the file it was given, then does what `then` says.
QString Write_Opener(const QTemporaryDir& folder, const QString& name, const QString& then)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // $0 is the script's own path, so each opener notes its argument in a .given file beside
    // itself. printf '%s' adds no line break, so the note can be compared with the path as it is.
    file.write(("#!/bin/sh\nprintf '%s' \"$1\" > \"$0.given\"\n" + then + "\n").toUtf8());
    file.close();
    file.setPermissions(file.permissions() | QFile::ExeOwner);
    return path;
}

} // namespace

TEST(Launcher, OpensOnlyWhenTheDesktopsOpenerFindsAProgram)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("Wages June.xlsx");
    const struct {
        const char* name;
        const char* then;
        bool opens;
    } openers[]{
        {"hands-over", "exit 0", true},
        {"finds-none", "exit 3", false},
        {"fails", "exit 4", false},
        {"shows-it-itself", "exec sleep 2", true},
    };
    for (const auto& [name, then, opens] : openers) {
        const QString opener = Write_Opener(folder, name, then);
        // "exec sleep 2" outlasts the 200 ms wait, and an opener still running then counts as
        // having opened the file; exit codes 3 and 4 do not.
        Launcher launcher(opener, 200ms);
        EXPECT_EQ(launcher.Open(file), opens) << name;
        QFile given(opener + ".given");
        EXPECT_TRUE(given.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(QString::fromUtf8(given.readAll()), file) << name;
    }
    EXPECT_FALSE(Launcher(folder.filePath("no opener")).Open(file));
}
