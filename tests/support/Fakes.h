#pragma once

#include "platform/ui/Launcher.h"
#include "platform/ui/Prompts.h"
#include "platform/values/Clock.h"

#include <chrono>
#include <deque>
#include <functional>
#include <utility>

class FakeClock : public Clock {
public:
    /// The time, which then moves on by `tick`.
    [[nodiscard]] QDateTime Now() const override { return std::exchange(now, now.addMSecs(tick.count())); }

    mutable QDateTime now{QDate(2024, 7, 15), QTime(9, 30)};
    std::chrono::milliseconds tick{0};
};

class FakeLauncher : public Launcher {
public:
    bool Open(const QString& path) override
    {
        opened << path;
        return succeeds;
    }
    bool Start(const QString& program, const QStringList& arguments) override
    {
        started << QStringList(program) + arguments;
        return succeeds;
    }

    bool succeeds = true;
    QStringList opened;
    QList<QStringList> started;
};

/// Plays the user. Say beforehand which boxes will come, in order; any other, or one that never
/// comes, fails the test. An expected text that ends in "..." need only begin the real one.
class FakePrompts : public Prompts {
public:
    ~FakePrompts() override;

    void Expect(const QString& text) { script.push_back({Step::Message, text}); }
    void Answer_Yes(const QString& question) { script.push_back({Step::Question, question, "yes"}); }
    void Answer_No(const QString& question) { script.push_back({Step::Question, question}); }
    /// Yes to the question and to "Are you sure?".
    void Answer_Yes_Twice(const QString& question);
    /// The answer to the next file or folder dialog; an empty path cancels it.
    void Choose(const QString& path) { script.push_back({Step::File, {}, path}); }
    /// `user` works the next modal window, which must have this name, and closes it. Boxes that he
    /// causes there may be announced inside `user`.
    void Expect_Modal(const QString& name, std::function<void(QWidget&)> user);

    QStringList shown; ///< The text of every box so far.
    FileRequest lastFileRequest;
    /// What the user does while a message or question is up, such as reading it for a while.
    std::function<void()> whileShown;

    void Tell(const QString& text, Icon icon, const QString& caption) override;
    bool Ask(const QString& question, Icon icon, const QString& caption) override;
    QString Choose_File_To_Open(const FileRequest& request) override;
    QString Choose_File_To_Save(const FileRequest& request) override { return Choose_File_To_Open(request); }
    QString Choose_Folder(const QString& title, const QString& folder) override;
    void Run_Modal(Window& window) override;

private:
    struct Step {
        enum Kind { Message, Question, File, Modal } kind;
        QString text;
        QString answer;
        std::function<void(QWidget&)> user;
    };
    Step Take(Step::Kind kind, const QString& text);

    std::deque<Step> script;
};
