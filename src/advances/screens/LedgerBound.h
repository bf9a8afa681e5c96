#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"

/// One end of a ledger's period: a date that counts only while its box is ticked.
class LedgerBound : public QWidget {
    Q_OBJECT
public:
    /// `end` is "From" or "To": the caption, and the middle of the controls' names.
    LedgerBound(const QString& end, QDate offered);

    /// Empty while the box is not ticked.
    [[nodiscard]] QDate Date() const { return chkApplies->isChecked() ? dtpDate->Date() : QDate(); }

signals:
    void Changed();

private:
    QCheckBox* const chkApplies;
    DateBox* const dtpDate;
};
