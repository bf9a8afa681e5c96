#pragma once

/// The PF and ESI percentages. They are single precision on purpose: saved months were computed with
/// 8.33 as 8.3299999, and must come out the same again.
struct ContributionRates {
    float OwnerESI = 0;
    float OwnerPF = 0;
    float AccNo1 = 0;
    float AccNo2 = 0;
    float AccNo10 = 0;
    float AccNo21 = 0;
    float AccNo22 = 0;
    float StatutoryRate = 0;
    float WorkerESI = 0;
    float WorkerPF = 0;
};
