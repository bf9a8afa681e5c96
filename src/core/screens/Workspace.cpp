#include "core/screens/Workspace.h"

#include "core/screens/FormPosition.h"
#include "platform/ui/Mnemonics.h"
#include "platform/values/Text.h"

#include <QMdiSubWindow>
#include <QPainter>

namespace {

QMdiSubWindow* Frame_Of(const Screen& screen)
{
    return qobject_cast<QMdiSubWindow*>(screen.parentWidget());
}

/// To the control that had it last, else to the first that can take it. Qt tries only the very first,
/// which is often disabled, and the keys would go on reaching the window behind.
void Give_Focus_To(Screen& screen)
{
    const auto usable = [&](const QWidget* control) {
        return control != &screen && screen.isAncestorOf(control) && control->isEnabled() &&
               control->isVisibleTo(&screen) && (control->focusPolicy() & Qt::TabFocus);
    };
    QWidget* control = screen.focusWidget();
    if (!usable(control)) {
        control = screen.nextInFocusChain();
        while (control != &screen && !usable(control))
            control = control->nextInFocusChain();
    }
    control->setFocus();
}

} // namespace

Workspace::Workspace(Session& session) : session(session)
{
    session.workspace = this;
    new Mnemonics(this);
    setBackground(palette().window().color().darker(108));
    setOption(DontMaximizeSubWindowOnActivation);
    setActivationOrder(ActivationHistoryOrder);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(this, &QMdiArea::subWindowActivated, this, &Workspace::Note_Activation);
}

Workspace::~Workspace()
{
    disconnect(this, &QMdiArea::subWindowActivated, this, &Workspace::Note_Activation);
    session.workspace = nullptr;
}

Screen* Workspace::Open(std::unique_ptr<Screen> owned)
{
    if (!owned->Prepare())
        return nullptr;
    const bool maximised = owned->isMaximized();
    owned->setWindowState(Qt::WindowNoState);
    Screen* const screen = owned.release();
    screens << screen;

    QMdiSubWindow* const frame = addSubWindow(screen);
    if (!maximised)
        frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    frame->setWindowIcon(window()->windowIcon());
    frame->resize(frame->sizeHint().boundedTo(viewport()->size()));
    const QPoint stored = Load_Form_Position(session.settings, screen->windowTitle());
    frame->move(Keep_Form_Inside_MDI({stored, frame->size()}, viewport()->size()));
    connect(screen, &Window::Closed, this, [this, screen, frame] {
        if (screens.removeAll(screen) == 0)
            return;
        if (!frame->isMaximized() && !frame->isMinimized())
            Save_Form_Position(session.settings, screen->windowTitle(), frame->pos());
        if (screens.isEmpty())
            setFocus();
        QMetaObject::invokeMethod(frame, &QWidget::close, Qt::QueuedConnection);
    });

    if (maximised)
        frame->showMaximized();
    else
        frame->show();
    Bring_To_Front(*screen);
    return screen;
}

void Workspace::Bring_To_Front(Screen& screen, Activation activation)
{
    if (activation == Quietly)
        lastActive = &screen;
    if (Frame_Of(screen)->isMinimized())
        Frame_Of(screen)->showNormal();
    setActiveSubWindow(Frame_Of(screen));
    Give_Focus_To(screen);
}

void Workspace::Note_Activation(QMdiSubWindow* frame)
{
    // Qt reports the same window again whenever a message box closes over it.
    auto* screen = frame ? qobject_cast<Screen*>(frame->widget()) : nullptr;
    if (!screen || screen == lastActive)
        return;
    lastActive = screen;
    // Queued: a box must not open in the middle of the mouse press that activates the window.
    QMetaObject::invokeMethod(
        screen,
        [this, screen] {
            if (screen == lastActive && screens.contains(screen))
                screen->Activated();
        },
        Qt::QueuedConnection);
}

std::vector<Screen*> Workspace::Forms() const
{
    std::vector<Screen*> open;
    for (const QPointer<Screen>& screen : screens) {
        if (screen)
            open.push_back(screen);
    }
    return open;
}

Screen* Workspace::Find_Open_Form(const QString& caption) const
{
    for (Screen* screen : Forms()) {
        if (Is_Same_Text(screen->windowTitle(), caption))
            return screen;
    }
    return nullptr;
}

bool Workspace::Are_All_Forms_Closed()
{
    const std::vector<Screen*> open = Forms();
    if (!open.empty())
        session.prompts.Error("Please Close " + open.front()->windowTitle() + ".");
    return open.empty();
}

bool Workspace::Close_All_Forms()
{
    const std::vector<Screen*> open = Forms();
    if (!std::ranges::all_of(open, &Screen::May_Close))
        return false;
    for (Screen* screen : open)
        screen->Close_Now();
    return true;
}

void Workspace::Set_Background_Picture(const QPixmap& picture)
{
    backgroundPicture = picture;
    viewport()->update();
}

void Workspace::paintEvent(QPaintEvent* event)
{
    QMdiArea::paintEvent(event);
    if (backgroundPicture.isNull())
        return;
    QRect covering({}, backgroundPicture.size().scaled(viewport()->size(), Qt::KeepAspectRatioByExpanding));
    covering.moveCenter(viewport()->rect().center());
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(covering, backgroundPicture);
}
