#pragma once

#include <QLineEdit>

/// A single-line box that selects its text when it gets the focus. React to `textEdited`, which
/// only the user causes.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    /// A `maxLength` of 0 sets no limit.
    explicit TextBox(const QString& name, int maxLength = 0);

    [[nodiscard]] QString Trimmed() const { return text().trimmed(); }

    /// Accepts only typing and pasting that leaves the text matching a regular expression.
    void Restrict_To(const QString& pattern);
    void Allow_Digits_Only() { Restrict_To("[0-9]*"); }

    /// For a password: shows `mask` for each character.
    void Hide_Text(QChar mask);

    /// Fixes the width, in digits. Without it the box takes the room it is given.
    void Set_Width(int characters);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int characters = 0;
    bool focusedByClick = false;
};
