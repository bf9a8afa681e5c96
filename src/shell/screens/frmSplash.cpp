#include "shell/screens/frmSplash.h"

#include "platform/ui/Keys.h"
#include "platform/ui/Layout.h"

#include <QLayout>

using namespace std::chrono_literals;

frmSplash::frmSplash(Session& session) : Screen(session, "Kel-Vora", "Splash")
{
    setWindowFlag(Qt::FramelessWindowHint);
    Column{Picture("splash", 200), Row{chkShowBackPicture, Expand{lblClient}}}.Attach_To(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    QFont bold = font();
    bold.setBold(true);
    bold.setPointSizeF(11.25);
    lblClient->setFont(bold);
    lblClient->setTextFormat(Qt::PlainText);
    lblClient->setAlignment(Qt::AlignCenter);
    chkShowBackPicture->setChecked(true);

    connect(Timer1, &QTimer::timeout, this, &QWidget::close);
    connect(this, &Window::Closed, this,
            [this] { this->session.gbShowBackPicture = chkShowBackPicture->isChecked(); });
}

void frmSplash::Load()
{
    lblClient->setText(session.gsClientName);
    Timer1->start(17s);
}

void frmSplash::keyPressEvent(QKeyEvent* event)
{
    if (Is_Enter(event) || !chkShowBackPicture->hasFocus())
        close();
}

void frmSplash::mouseReleaseEvent(QMouseEvent* event)
{
    if (!lblClient->geometry().contains(event->pos()))
        close();
}

void frmSplash::mouseDoubleClickEvent(QMouseEvent* /*event*/)
{
    close();
}
