#pragma once

#include "platform/ui/Prompts.h"
#include "platform/values/Failure.h"

#include <functional>

/// The common error box. A failure without a label gets the older form, "Error in the method ...".
void Show_Error_Message(Prompts& prompts, const Failure& failure);

/// Runs `work`; when it throws, shows the error box and returns false. The box names the innermost
/// routine that put its name to the failure, else this one. An empty label asks for the older form.
bool Guard(Prompts& prompts, const char* label, const char* routine, const std::function<void()>& work);
