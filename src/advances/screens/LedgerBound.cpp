/*
 * Joins a tick box and a date box into one bound of a period, and reports a change in either
 * through a single signal.
 */
#include "advances/screens/LedgerBound.h"

#include "platform/ui/Layout.h"

#include <QLayout>

LedgerBound::LedgerBound(const QString& end, QDate offered)
    : chkApplies(Named<QCheckBox>("chk" + end + "Date", end)), dtpDate(new DateBox("dtp" + end + "Date"))
{
    Row{chkApplies, dtpDate}.Attach_To(this);
    layout()->setContentsMargins({});
    setFocusProxy(chkApplies);
    dtpDate->setAccessibleName(end);
    dtpDate->Set_Date(offered);
    // Matches the unticked box at the start, since toggled is sent only when the tick changes.
    dtpDate->setEnabled(false);

    connect(chkApplies, &QCheckBox::toggled, dtpDate, &QWidget::setEnabled);
    connect(chkApplies, &QCheckBox::toggled, this, &LedgerBound::Changed);
    connect(dtpDate, &DateBox::Date_Edited, this, &LedgerBound::Changed);
}
