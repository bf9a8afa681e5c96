#pragma once

#include <QObject>
#include <QStringList>

#include <chrono>

/// Starts other programs, never through a shell. Tests replace it.
class Launcher {
public:
    /// `opener` is the desktop's program that opens a file with the program chosen for its kind. It is
    /// given `handOver` to say whether it found one.
    explicit Launcher(QString opener = "xdg-open",
                      std::chrono::milliseconds handOver = std::chrono::milliseconds(2000));
    virtual ~Launcher() = default;
    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;

    /// Opens a file with the desktop's program for it. False when none does.
    [[nodiscard]] virtual bool Open(const QString& path);
    /// Starts a program and does not wait for it. False when it could not be started.
    [[nodiscard]] virtual bool Start(const QString& program, const QStringList& arguments);

private:
    QString opener;
    std::chrono::milliseconds handOver;
    QObject running; ///< The openers that had not ended when Open returned.
};
