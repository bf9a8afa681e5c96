#pragma once

#include <QScrollArea>

class Report;

/// One page of a report, as paper on a desk.
class PageView : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int pageWidth = 0;  ///< Zooms so that the page fills the view's width.
    static constexpr int wholePage = -1; ///< Zooms so that all of the page shows.

    PageView();

    void Show(std::shared_ptr<const Report> report, int page);
    /// In percent, or one of the two above.
    void Set_Zoom(int zoom);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Size_Paper();

    QWidget* const paper = new QWidget;
    std::shared_ptr<const Report> report;
    int page = 0;
    int zoom = 100;
};
