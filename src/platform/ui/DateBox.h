#pragma once

#include "platform/ui/TextBox.h"

#include <QDate>

/// A date typed day first, with or without separators, or picked from a calendar (Alt+Down); Up and
/// Down step by a day. Digits typed over the date shown start a new one. A typed text that is no
/// date keeps the focus within its window, marked, with a tip that says what the box expects; until it
/// is mended the box answers with the date it had before.
class DateBox : public TextBox {
    Q_OBJECT
public:
    enum Presence { Required, MayBeEmpty };

    explicit DateBox(const QString& name, Presence presence = Required);

    /// Not valid when the box is empty.
    [[nodiscard]] QDate Date() const;
    void Set_Date(QDate date);

    /// Whether the user has typed a text that the box cannot read.
    [[nodiscard]] bool Holds_Unreadable_Text() const;
    /// Marks a text that the box cannot read and says what it expects; false when there is none.
    bool Refuse_Unreadable_Text();

signals:
    /// The user has changed the date.
    void Date_Edited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] bool Holds_Acceptable_Text() const;
    /// Holds a text that is no date, where the clerk can reach it.
    [[nodiscard]] bool Can_Be_Mended() const;
    void Mark_Unreadable_Text();
    void Hold_Focus_When_Settled();
    void Hold_Focus();
    void Type(QKeyEvent* event);
    void Choose(QDate date);
    void Show_Calendar();

    Presence presence;
    QDate settled;
};
