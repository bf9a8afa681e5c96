#pragma once

#include "shell/Menus.h"

class Session;

/// Asks and checks what a command needs: the firm, the month, a password. False stops the command;
/// the user has then either cancelled or been told why.
[[nodiscard]] bool Prepare_Command(Session& session, Before before);
