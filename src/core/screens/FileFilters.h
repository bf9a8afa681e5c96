#pragma once

#include "platform/ui/Prompts.h"

/// The file types offered for an attachment, as the filter of a file dialog.
[[nodiscard]] QString Load_File_Filters();

/// Whether a program chosen in the general options exists; when it does not, tells the user.
[[nodiscard]] bool Is_Application_File_Exists(Prompts& prompts, const QString& path, const QString& label);
