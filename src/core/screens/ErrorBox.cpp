#include "core/screens/ErrorBox.h"

void Show_Error_Message(Prompts& prompts, const Failure& failure)
{
    const QString what = failure.routine + "().\r\nDescription: " + failure.description;
    if (failure.label.isEmpty()) {
        prompts.Error("Error in the method " + what);
        return;
    }
    prompts.Error(failure.label + ": Error in " + what + "(" + QString::number(failure.number) + ")" +
                  (failure.query.isEmpty() ? QString() : "Query: " + failure.query));
}

bool Guard(Prompts& prompts, const char* label, const char* routine, const std::function<void()>& work)
{
    try {
        In_Routine(label, routine, work);
        return true;
    } catch (const Failure& failure) {
        Show_Error_Message(prompts, failure);
    } catch (const std::exception& unexpected) {
        Failure failure(unexpected.what());
        failure.label = label;
        failure.routine = routine;
        Show_Error_Message(prompts, failure);
    }
    return false;
}
