#pragma once

#include <QStringList>

class QFileInfo;

/// Starts other programs, never through a shell. Tests replace it.
class Launcher {
public:
    virtual ~Launcher() = default;

    /// Opens a file with the desktop's program for it. False when none does.
    [[nodiscard]] virtual bool Open(const QString& path);
    /// Starts a program and does not wait for it. False when it could not be started.
    [[nodiscard]] virtual bool Start(const QString& program, const QStringList& arguments);
};

/// Whether Start can run the file: a regular file that may be executed. A folder may be "executed"
/// too, which only means entering it.
[[nodiscard]] bool Is_Program_File(const QFileInfo& file);
