/*
 * Shows one report page on a child widget, the paper, inside a scroll area. Show and Set_Zoom
 * store what to show, Size_Paper turns it into a size in pixels, and the event filter paints the
 * page to fill that size.
 */
#include "printing/screens/PageView.h"

#include "platform/report/Report.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>

PageView::PageView()
{
    setObjectName("CRViewer");
    setBackgroundRole(QPalette::Dark);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // A bar that came and went would change the viewport's width, and with it the size of a page
    // fitted to that width.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setWidget(paper); // Which also makes this the paper's event filter.
}

void PageView::Show(std::shared_ptr<const Report> report, int page)
{
    this->report = std::move(report);
    this->page = page;
    verticalScrollBar()->setValue(0);
    Size_Paper();
}

void PageView::Set_Zoom(int zoom)
{
    this->zoom = zoom;
    Size_Paper();
}

void PageView::Size_Paper()
{
    // A resize or a zoom may come before the first Show.
    if (!report)
        return;
    const QSize lifeSize = report->Page_Layout().fullRectPixels(logicalDpiX()).size();
    // Only a whole page is bound by the height; for the page width the width alone decides.
    const QSize room(viewport()->width(), zoom == wholePage ? viewport()->height() : QWIDGETSIZE_MAX);
    paper->resize(zoom > 0 ? lifeSize * (zoom / 100.0) : lifeSize.scaled(room, Qt::KeepAspectRatio));
    paper->update();
}

void PageView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    Size_Paper();
}

bool PageView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != paper || event->type() != QEvent::Paint || !report)
        return QScrollArea::eventFilter(watched, event);
    QPainter painter(paper);
    painter.fillRect(paper->rect(), Qt::white);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    report->Paint(painter, page, paper->rect());
    // True ends the event here, so the widget's own paint handler does not run.
    return true;
}
