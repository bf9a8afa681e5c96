#pragma once

#include "shell/screens/frmMain.h"

/// Ties each menu command to its screen.
[[nodiscard]] Commands Make_Commands();
