#include "masters/screens/EntryRoute.h"

#include <QTabWidget>

#include <algorithm>

void EntryRoute::Append(const std::vector<QWidget*>& parts)
{
    for (const QWidget* part : parts) {
        for (QWidget* control : part->findChildren<QWidget*>()) {
            // Neither the inner pieces of a control nor its pop-up list are stops of their own.
            if ((control->focusPolicy() & Qt::TabFocus) && !control->focusProxy() &&
                part->isAncestorOf(control))
                controls.push_back(control);
        }
    }
}

bool EntryRoute::Move_Focus(bool forward) const
{
    const auto current = std::ranges::find(controls, tabs->window()->focusWidget());
    if (current == controls.end())
        return false;
    const int step = forward ? 1 : -1;
    for (auto at = current - controls.begin() + step; at >= 0 && at < std::ssize(controls); at += step) {
        if (QWidget* control = controls[at]; control->isEnabled() && control->isVisibleTo(Page_Of(control))) {
            Focus(control);
            return true;
        }
    }
    if (!forward)
        tabs->setFocus(Qt::BacktabFocusReason);
    return !forward;
}

void EntryRoute::Focus(QWidget* control) const
{
    tabs->setCurrentWidget(Page_Of(control));
    control->setFocus(Qt::TabFocusReason);
}

QWidget* EntryRoute::Page_Of(const QWidget* control) const
{
    QWidget* page = control->parentWidget();
    while (tabs->indexOf(page) < 0)
        page = page->parentWidget();
    return page;
}
