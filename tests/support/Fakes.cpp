/*
 * Keeps a queue of expected boxes and checks each box the program shows against its front.
 * Messages, questions, file dialogs and modal windows all pass through Take, which hands back the
 * scripted answer. Steps still queued when the object is destroyed are reported as failures.
 */
#include "support/Fakes.h"

#include "platform/ui/Window.h"
#include "support/Driving.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <utility>

FakePrompts::~FakePrompts()
{
    for (const Step& step : script)
        ADD_FAILURE() << "Never shown: " << step.text.toStdString();
}

void FakePrompts::Answer_Yes_Twice(const QString& question)
{
    Answer_Yes(question);
    Answer_Yes("Are you sure?");
}

void FakePrompts::Expect_Modal(const QString& name, std::function<void(QWidget&)> user)
{
    script.push_back({Step::Modal, name, {}, std::move(user)});
}

// The front step is used up even on a mismatch. The empty step returned then means no, cancelled,
// or a modal window that nobody works.
FakePrompts::Step FakePrompts::Take(Step::Kind kind, const QString& text)
{
    if (script.empty()) {
        ADD_FAILURE() << "Unexpected: " << text.toStdString();
        return {};
    }
    Step step = script.front();
    script.pop_front();
    const bool matches =
        step.text == text || (step.text.endsWith("...") && text.startsWith(step.text.chopped(3)));
    // File steps match on kind alone, because Choose records no title.
    if (step.kind == kind && (matches || kind == Step::File))
        return step;
    ADD_FAILURE() << "Expected: " << step.text.toStdString() << "\n   Shown: " << text.toStdString();
    return {};
}

void FakePrompts::Tell(const QString& text, Icon, const QString&)
{
    shown << text;
    if (whileShown)
        whileShown();
    Take(Step::Message, text);
}

bool FakePrompts::Ask(const QString& question, Icon, const QString&)
{
    shown << question;
    if (whileShown)
        whileShown();
    return !Take(Step::Question, question).answer.isEmpty();
}

QString FakePrompts::Choose_File_To_Open(const FileRequest& request)
{
    lastFileRequest = request;
    return Take(Step::File, request.title).answer;
}

QString FakePrompts::Choose_Folder(const QString& title, const QString& folder)
{
    return Choose_File_To_Open({.title = title, .folder = folder});
}

void FakePrompts::Run_Modal(Window& window)
{
    const Step step = Take(Step::Modal, window.objectName());
    if (!step.user)
        return;
    QWidget* const opener = QApplication::activeWindow();
    Activate(window);
    // Later steps are set aside so that a box raised inside the window can only match one
    // announced by `user`. Any of those left over stay in front of the later ones.
    std::deque<Step> later = std::exchange(script, {});
    step.user(window);
    script.insert(script.end(), later.begin(), later.end());
    EXPECT_FALSE(window.isVisible()) << window.objectName().toStdString() << " was left open";
    // Hidden even after the failure, so the rest of the test does not run with the window in the
    // way.
    window.hide();
    if (opener && opener->isVisible())
        Activate(*opener);
}
