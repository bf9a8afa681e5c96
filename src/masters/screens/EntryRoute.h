#pragma once

#include <vector>

class QTabWidget;
class QWidget;

/// The way that Tab and Enter take through the controls of several tab pages, turning the pages as
/// they go. Qt's own order never leaves the page that is shown.
class EntryRoute {
public:
    explicit EntryRoute(QTabWidget* tabs) : tabs(tabs) {}

    /// Adds the controls inside each part, in the order in which they were laid out.
    void Append(const std::vector<QWidget*>& parts);

    /// False when the focus is not on the route or has reached its end.
    [[nodiscard]] bool Move_Focus(bool forward) const;
    void Focus(QWidget* control) const;

private:
    [[nodiscard]] QWidget* Page_Of(const QWidget* control) const;

    QTabWidget* tabs;
    std::vector<QWidget*> controls;
};
