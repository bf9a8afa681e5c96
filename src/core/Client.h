#pragma once

#include <QStringList>

/// What differs from one client organisation to another. No other file compares a client's name.
class Client {
public:
    explicit Client(const QString& name) : name(name.toUpper()) {}

    // Start-up and menus
    [[nodiscard]] bool Is_Named_After_First_Firm() const { return name == "CORVELMAR"; }
    [[nodiscard]] bool Has_Commissions() const { return Is_One_Of({"HALVERIN", "MOSSGARD", "QUORVANE"}); }
    [[nodiscard]] bool Has_OverTime() const { return Is_One_Of({"HALVERIN", "QUORVANE"}); }

    // Employees
    [[nodiscard]] bool Proposes_Serial_Numbers() const { return Is_Of_Corvel_Group(); }
    [[nodiscard]] bool Has_Travel_Food_Insurance() const { return Is_One_Of({"Q.T.LARENO", "QUORVANE"}); }
    [[nodiscard]] bool Has_TurnOver_Allowance() const { return Is_One_Of({"HALVERIN", "QUORVANE"}); }

    // Wages
    [[nodiscard]] bool Pays_ESI_On_Gross_Salary() const { return Is_One_Of({"Q.T.LARENO", "QUORVANE"}); }
    [[nodiscard]] bool Ignores_Allowance_Total() const { return name == "Q.T.LARENO"; }
    [[nodiscard]] bool Requires_Month_Details() const { return Has_Commissions(); }
    [[nodiscard]] bool Allows_Excess_Leave() const { return Is_One_Of({"HALVERIN", "MOSSGARD"}); }

    // Reports
    [[nodiscard]] bool Prints_On_A5() const { return Has_Commissions(); }
    [[nodiscard]] bool Has_Wide_Wages_Register() const { return Has_Travel_Food_Insurance(); }
    [[nodiscard]] bool Exports_Bank_Statements() const { return Has_Commissions(); }
    [[nodiscard]] bool Has_Bank_Letter() const { return Is_Of_Corvel_Group(); }

private:
    [[nodiscard]] bool Is_One_Of(const QStringList& names) const { return names.contains(name); }
    [[nodiscard]] bool Is_Of_Corvel_Group() const
    {
        return Is_One_Of({"CORVELLAN", "CORVELLIS", "CORVELMAR"});
    }

    QString name;
};
