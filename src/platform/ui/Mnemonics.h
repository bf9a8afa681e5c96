#pragma once

#include <QObject>

/// While it lives, Alt and a letter press the button of that letter at once, ahead of a menu of the
/// same letter, and never type into a box.
class Mnemonics : public QObject {
public:
    explicit Mnemonics(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
