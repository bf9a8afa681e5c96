#include "core/screens/Screen.h"

#include "core/screens/FormPosition.h"
#include "core/screens/Workspace.h"
#include "platform/ui/DateBox.h"

#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>

Screen::Screen(Session& session, const QString& caption, const char* label)
    : Window(caption), session(session), prompts(session.prompts), label(label)
{
}

bool Screen::Prepare()
{
    setObjectName(metaObject()->className());
    const BusyPointer busy;
    return Guard("Form_Load", [this] { Load(); });
}

bool Screen::May_Close()
{
    return !state.Is_Editing() || closeRefusal.isEmpty() || Refuse(closeRefusal);
}

bool Screen::Guard(const char* routine, const std::function<void()>& work)
{
    return ::Guard(prompts, label, routine, work);
}

void Screen::On_Click(QAbstractButton* button, Typing typing, std::function<void()> action)
{
    connect(button, &QAbstractButton::clicked, this,
            [this, typing, routine = button->objectName().toUtf8() + QByteArray("_Click"),
             action = std::move(action)] {
                // The box has answered with the date it had before, which the action would take unseen.
                if (typing == Typing::Read && Refuse_Unreadable_Date())
                    return;
                Guard(routine.constData(), action);
            });
}

bool Screen::Refuse_Unreadable_Date()
{
    for (DateBox* box : findChildren<DateBox*>()) {
        // A box that the clerk cannot use is no reason to stop him; one on another page comes forward.
        if (box->isEnabled() && box->Holds_Unreadable_Text()) {
            Bring_Forward(box);
            box->Refuse_Unreadable_Text();
            return true;
        }
    }
    return false;
}

bool Screen::Refuse(const QString& reason, QWidget* offender)
{
    prompts.Error(reason);
    if (!offender)
        return false;
    Bring_Forward(offender);
    // The window is not active again yet, so the box would not select its text by itself.
    if (auto* box = qobject_cast<QLineEdit*>(offender))
        box->selectAll();
    return false;
}

void Screen::Bring_Forward(QWidget* widget)
{
    for (QTabWidget* tabs : findChildren<QTabWidget*>()) {
        for (int page = 0; page < tabs->count(); ++page) {
            if (tabs->widget(page)->isAncestorOf(widget))
                tabs->setCurrentIndex(page);
        }
    }
    widget->setFocus();
}

void Screen::Activated()
{
    for (Screen* other : session.workspace->Forms()) {
        if (other == this || !other->Has_Pending_Edit())
            continue;
        prompts.Error("Please Save or Cancel Changes in " + other->windowTitle() + pendingEditCheck.ending);
        if (pendingEditCheck.bringForward)
            session.workspace->Bring_To_Front(*other, Workspace::Quietly);
        return;
    }
}

bool Show_Modal(Session& session, Screen& screen)
{
    if (!screen.Prepare())
        return false;
    screen.setWindowFlag(Qt::Dialog);
    // adjustSize() alone stops at two thirds of the display, and would cut a wide grid short.
    screen.adjustSize();
    screen.resize(screen.sizeHint().boundedTo(screen.screen()->availableSize()));
    if (screen.Keeps_Position()) {
        const QRect desktop = screen.screen()->availableGeometry();
        const QPoint stored = Load_Form_Position(session.settings, screen.windowTitle());
        screen.move(desktop.topLeft() +
                    Keep_Form_Inside_MDI({stored - desktop.topLeft(), screen.size()}, desktop.size()));
    }
    session.prompts.Run_Modal(screen);
    if (screen.Keeps_Position())
        Save_Form_Position(session.settings, screen.windowTitle(), screen.pos());
    return true;
}
