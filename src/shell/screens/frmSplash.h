#pragma once

#include "core/screens/Screen.h"

#include <QTimer>

/// Closes after 17 seconds, or at a click or a key.
class frmSplash : public Screen {
    Q_OBJECT
public:
    explicit frmSplash(Session& session);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Load() override;

    QLabel* const lblClient = Named<QLabel>("lblClient");
    QCheckBox* const chkShowBackPicture = Named<QCheckBox>("chkShowBackPicture", "Show Background Picture");
    QTimer* const Timer1 = Named<QTimer>("Timer1", this);
};
