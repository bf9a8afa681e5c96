#pragma once

#include <QWidget>

class QAbstractButton;

/// The keyboard and closing rules of every window, child or modal: Enter moves on as Tab does, or
/// presses the button it is on; Esc presses the cancel button.
class Window : public QWidget {
    Q_OBJECT
public:
    explicit Window(const QString& caption);

    /// Whether the window agrees to be closed. It may say why not, or ask.
    [[nodiscard]] virtual bool May_Close() { return true; }
    /// Closes without consulting May_Close().
    void Close_Now();

    /// Whether one of its buttons offers to save.
    [[nodiscard]] bool Has_Pending_Edit() const;

signals:
    void Closed();

protected:
    /// The button that Enter presses, instead of moving on.
    void Set_Default_Button(QAbstractButton* button);
    void Set_Cancel_Button(QAbstractButton* button) { cancelButton = button; }
    /// A cancel button that does nothing but close the window.
    void Set_Close_Button(QAbstractButton* button);

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QAbstractButton* defaultButton = nullptr;
    QAbstractButton* cancelButton = nullptr;
    bool closingNow = false;
};

/// The window that holds `widget`, or null when it lies in none.
[[nodiscard]] Window* Window_Of(QWidget* widget);
