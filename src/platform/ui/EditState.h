#pragma once

#include <QString>

#include <vector>

class QAbstractButton;
class QWidget;

/// The view and edit states of a window or a page. Say once what differs between them; each call
/// takes effect at once. A grid is locked rather than disabled, so that it can still be scrolled.
class EditState {
public:
    void Swap_Caption(QAbstractButton* button, const QString& whileViewing, const QString& whileEditing);
    void Enable_While_Editing(const std::vector<QWidget*>& widgets);
    void Enable_While_Viewing(const std::vector<QWidget*>& widgets);

    void Set_Editing(bool editing);
    [[nodiscard]] bool Is_Editing() const { return editing; }

private:
    struct Caption {
        QAbstractButton* button;
        QString whileViewing;
        QString whileEditing;
    };

    std::vector<Caption> captions;
    std::vector<QWidget*> editors;
    std::vector<QWidget*> viewers;
    bool editing = false;
};
