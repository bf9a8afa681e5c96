#pragma once

#include "platform/values/Currency.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

// Every control is made with its name, by which tests and accessibility tools find it.

/// Any Qt widget with a name: `Named<QCheckBox>("chkPF", "PF Applicable")`.
template <class Widget, class... Arguments>
[[nodiscard]] Widget* Named(const QString& name, Arguments&&... arguments)
{
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->setObjectName(name);
    return widget;
}

/// Takes the focus when pressed, also by its mnemonic, so that what is being typed is committed first.
class Button : public QPushButton {
    Q_OBJECT
public:
    Button(const QString& name, const QString& caption, const QString& tip = {});
};

/// Shows a value that cannot be typed over, flat, so that nobody takes it for a box. Its text is never
/// read as markup or as a mnemonic.
class ValueLabel : public QLabel {
    Q_OBJECT
public:
    /// At least `characters` wide.
    explicit ValueLabel(const QString& name, int characters = 10, Qt::Alignment alignment = Qt::AlignLeft);
};

class AmountLabel : public ValueLabel {
    Q_OBJECT
public:
    explicit AmountLabel(const QString& name, int decimals = 2, int characters = 11);

    void Set_Value(Currency value);

private:
    int decimals;
};

/// The label of a field that stands out from the others.
[[nodiscard]] QLabel* Bold_Label(const QString& text);

/// A text colour that was chosen for a light background, made legible on a dark one too.
[[nodiscard]] QColor Legible(const QColor& colour, const QColor& background);
void Colour_Text(QLabel* label, const QColor& colour);

/// A label that shows one of the program's pictures at the given height.
[[nodiscard]] QLabel* Picture(const QString& name, int height);

/// One of the program's icons: "search" for resources/icons/search.svg.
[[nodiscard]] QIcon Icon(const QString& name);

/// The width that `characters` digits take in a widget's font.
[[nodiscard]] int Width_Of(const QWidget* widget, int characters);

/// Shows the busy pointer while it lives.
class BusyPointer {
public:
    BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
    ~BusyPointer();
};
