#pragma once

#include <QString>

/// What differs from one client organisation to another. No other file compares a client's name.
class Client {
public:
    explicit Client(const QString& name);

    // Start-up and menus
    [[nodiscard]] bool Is_Named_After_First_Firm() const;
    [[nodiscard]] bool Has_Commissions() const;
    [[nodiscard]] bool Has_OverTime() const;

    // Employees
    [[nodiscard]] bool Proposes_Serial_Numbers() const;
    [[nodiscard]] bool Has_Travel_Food_Insurance() const;
    [[nodiscard]] bool Has_TurnOver_Allowance() const;

    // Wages
    [[nodiscard]] bool Pays_ESI_On_Gross_Salary() const;
    [[nodiscard]] bool Ignores_Allowance_Total() const;
    [[nodiscard]] bool Requires_Month_Details() const;
    [[nodiscard]] bool Allows_Excess_Leave() const;

    // Reports
    [[nodiscard]] bool Prints_On_A5() const;
    [[nodiscard]] bool Has_Wide_Wages_Register() const;
    [[nodiscard]] bool Exports_Bank_Statements() const;
    [[nodiscard]] bool Has_Bank_Letter() const;

private:
    [[nodiscard]] bool Is_One_Of(const QStringList& names) const;
    [[nodiscard]] bool Is_Of_Corvel_Group() const;

    QString name;
};
