#pragma once

#include "core/Installation.h"
#include "database/tables/Rates.h"

inline constexpr int administratorCode = -1;

inline constexpr Contributions defaultContributions{
    .OwnerESI = 4.75,
    .OwnerPF = 12,
    .AccNo1 = 3.67,
    .AccNo2 = 1.1,
    .AccNo10 = 8.33,
    .AccNo21 = 0.5,
    .AccNo22 = 0.01,
    .StatutoryRate = 12,
    .WorkerESI = 1.75,
    .WorkerPF = 12,
};

/// Whether the Data folder holds no database at all.
[[nodiscard]] bool Is_First_Start(const QString& applicationFolder);

/// Creates the general file and one financial year with its months, the default rates and the
/// administrator. A failure leaves no data file behind.
void Create_Installation(const Installation& installation, int openingYear,
                         const QString& administratorPassword);
