#pragma once

#include "core/Session.h"
#include "database/tables/Employees.h"
#include "support/Fakes.h"
#include "support/Printers.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

/// A fresh installation for 2024-25 in a temporary folder, with the administrator logged in. His
/// password is "sample", the rates are the defaults, and the day is 15 July 2024.
class DataTest : public testing::Test {
protected:
    DataTest();

    [[nodiscard]] Database& Db() { return session.Working_Database(); }

    /// Also makes it the working firm.
    int Add_Firm(const QString& name = "ASHOKA MILLS");
    /// Gives the employee the next ID and, where they are unset, a serial number, the working firm
    /// and a date of joining. Returns the ID.
    int Add_Employee(Employee employee);

    /// From now on every such statement on the table fails.
    void Fail_On(const QString& table, const QString& statement = "INSERT");

    QTemporaryDir folder;
    FakeClock clock;
    FakePrompts prompts;
    FakeLauncher launcher;
    Session session{Installation{.folder = folder.path()}, clock, prompts, launcher};
};
