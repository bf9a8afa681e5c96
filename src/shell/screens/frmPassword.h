#pragma once

#include "core/screens/Screen.h"

/// Asks for the database password. It calls itself "Error", so that an onlooker does not learn what it is.
class frmPassword : public Screen {
    Q_OBJECT
public:
    explicit frmPassword(Session& session);

    QString gsEnteredPassword; ///< Empty unless confirmed.
};
