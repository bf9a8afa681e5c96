#pragma once

#include <QString>

#include <exception>

/// What every layer throws. It carries all that the error box shows.
class Failure : public std::exception {
public:
    explicit Failure(QString description, int number = 0, QString query = {});

    [[nodiscard]] const char* what() const noexcept override { return utf8.constData(); }

    QString description;
    int number;
    QString query;   ///< The statement that failed. Values are bound, so it holds none.
    QString label;   ///< The module that gave up; empty asks for the older form of the box.
    QString routine; ///< Empty until a routine has put its name to the failure.

private:
    QByteArray utf8;
};

/// Runs `work` and puts the routine's name to its failure, unless a routine further in already has.
template <class Work>
decltype(auto) In_Routine(const char* label, const char* routine, Work&& work)
{
    try {
        return work();
    } catch (Failure& failure) {
        if (failure.routine.isEmpty()) {
            failure.label = label;
            failure.routine = routine;
        }
        throw;
    }
}

/// The same for the routines that report in the older form, "Error in the method ...".
template <class Work>
decltype(auto) In_Method(const char* routine, Work&& work)
{
    return In_Routine("", routine, work);
}
