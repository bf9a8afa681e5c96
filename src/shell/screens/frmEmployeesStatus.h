#pragma once

#include "core/screens/Screen.h"

/// Leaves the choice in gsEmployeeStatus, which is empty after Close.
class frmEmployeesStatus : public Screen {
    Q_OBJECT
public:
    explicit frmEmployeesStatus(Session& session);

private:
    void Load() override { session.gsEmployeeStatus.clear(); }
};
