#pragma once

#include <QPlainTextEdit>

/// A box of several lines. A first Enter breaks the line and a second right after it moves on;
/// leaving the box drops the blanks and line breaks around its text, unless it keeps them.
class MemoBox : public QPlainTextEdit {
    Q_OBJECT
public:
    enum Edges { Trimmed, AsTyped };

    MemoBox(const QString& name, int maxLength, int lines = 3, Edges edges = Trimmed);

    /// The text that leaving the box leaves in it.
    [[nodiscard]] QString Kept_Text() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    [[nodiscard]] qsizetype Room_Left() const;

    int maxLength;
    int lines;
    Edges edges;
    bool afterEnter = false;
};
