#pragma once

#include "platform/sql/Database.h"

#include <span>

/// One employee in a month's deduction run. The month's own deduction is not part of `received`.
struct Deduction {
    int employeeID = 0;
    QString name;
    Currency paid;
    Currency received;
    Currency demand; ///< The instalment of the latest payment.
    Currency amount; ///< What the month's wages give back.

    [[nodiscard]] Currency Balance() const { return paid - received; }
    [[nodiscard]] Currency Remaining() const { return Balance() - amount; }
    /// The most that can be deducted.
    [[nodiscard]] Currency Limit() const;
};

/// As much of `wanted` as the balance allows, in whole rupees: the wages register deducts no paise,
/// and the ledger must agree with it.
[[nodiscard]] Currency Propose_Deduction(Currency wanted, Currency balance);

[[nodiscard]] bool Are_Deductions_Saved(Database& db, int firmID, QDate month);

enum class DeductionAmounts { Proposed, Saved };

/// The firm's employees who owe an advance or have a receipt on the month's first day, by serial number.
[[nodiscard]] std::vector<Deduction> Fill_Deductions(Database& db, int firmID, QDate month,
                                                     DeductionAmounts amounts);

/// Replaces the firm's automatic receipts of the month.
void Save_Deductions(Database& db, int firmID, QDate month, std::span<const Deduction> deductions);
void Delete_Deductions(Database& db, int firmID, QDate month);
