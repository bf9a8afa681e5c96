#pragma once

#include "platform/ui/TextBox.h"

#include <QDate>

/// A date typed day first or picked from a calendar (Alt+Down); Up and Down step by a day. Leaving
/// the box with a text that is no date brings back the date it had before.
class DateBox : public TextBox {
    Q_OBJECT
public:
    enum Presence { Required, MayBeEmpty };

    explicit DateBox(const QString& name, Presence presence = Required);

    /// Not valid when the box is empty.
    [[nodiscard]] QDate Date() const;
    void Set_Date(QDate date);

signals:
    /// The user has changed the date.
    void Date_Edited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    [[nodiscard]] bool Holds_Acceptable_Text() const;
    void Choose(QDate date);
    void Show_Calendar();

    Presence presence;
    QDate settled;
};
