#include "platform/ui/DesktopPrompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct Shown {
    int width = 0;
    QString title;
    int widestLine = 0; ///< Of the text.
};

/// Shows the box as the user would see it, notes its size and closes it.
Shown Show(const std::function<void()>& box)
{
    Shown shown;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* message = qobject_cast<QMessageBox*>(modal)) {
            shown = {.width = message->width(), .title = message->windowTitle()};
            for (const QString& line : message->text().split(u'\n'))
                shown.widestLine = std::max(shown.widestLine, message->fontMetrics().horizontalAdvance(line));
        }
        if (modal)
            modal->close();
    });
    box();
    return shown;
}

} // namespace

// A window manager writes the title in bold beside the window's icon and its buttons, and cuts the
// title short on a box that is narrower.
TEST(DesktopPromptsTest, EveryBoxIsWideEnoughForItsTitle)
{
    DesktopPrompts prompts("KEL-VORA");
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics title(bold);
    const int titleBarButton = QFontMetrics(QApplication::font()).height();

    struct Case {
        const char* caption;
        const char* text;
        bool question;
    };
    for (const auto& [caption, text, question] :
         {Case{"KEL-VORA : Restore", "Restore Over.", false}, Case{"", "Done.", false},
          Case{"", "Data file already exists! overwrite?", true},
          Case{"KEL-VORA : Backup", "Error while backup\rError 5 : The disk is full", false}}) {
        SCOPED_TRACE(text);
        const Shown shown = Show([&] {
            if (question)
                (void)prompts.Ask(text, Prompts::Icon::Question, caption);
            else
                prompts.Tell(text, Prompts::Icon::Information, caption);
        });
        EXPECT_EQ(shown.title, *caption ? caption : "KEL-VORA");
        EXPECT_GE(shown.width, title.horizontalAdvance(shown.title) + 4 * titleBarButton);
        EXPECT_GT(shown.width, shown.widestLine);
    }
}
