/*
 * Declares the About screen, which adds only a constructor to Screen.
 */
#pragma once

#include "core/screens/Screen.h"

class frmAbout : public Screen {
    Q_OBJECT
public:
    explicit frmAbout(Session& session);
};
