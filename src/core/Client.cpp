/*
 * Answers yes-or-no questions about the program's behaviour by comparing the client's name with
 * fixed names. The constructor puts the name into capitals and the comparisons are exact, so the
 * names written here must be in capitals too. Some questions are answered through another one.
 */
#include "core/Client.h"

#include <QStringList>

// Spaces are kept, so a name with a trailing space matches none of the lists.
Client::Client(const QString& name) : name(name.toUpper()) {}

bool Client::Is_Named_After_First_Firm() const
{
    return name == "CORVELMAR";
}

bool Client::Has_Commissions() const
{
    return Is_One_Of({"HALVERIN", "MOSSGARD", "QUORVANE"});
}

bool Client::Has_OverTime() const
{
    return Is_One_Of({"HALVERIN", "QUORVANE"});
}

bool Client::Proposes_Serial_Numbers() const
{
    return Is_Of_Corvel_Group();
}

bool Client::Has_Travel_Food_Insurance() const
{
    return Is_One_Of({"Q.T.LARENO", "QUORVANE"});
}

bool Client::Has_TurnOver_Allowance() const
{
    return Is_One_Of({"HALVERIN", "QUORVANE"});
}

bool Client::Pays_ESI_On_Gross_Salary() const
{
    return Is_One_Of({"Q.T.LARENO", "QUORVANE"});
}

bool Client::Ignores_Allowance_Total() const
{
    return name == "Q.T.LARENO";
}

bool Client::Requires_Month_Details() const
{
    // Prints_On_A5 and Exports_Bank_Statements follow Has_Commissions in the same way, so a name
    // added there changes all of them.
    return Has_Commissions();
}

bool Client::Allows_Excess_Leave() const
{
    return Is_One_Of({"HALVERIN", "MOSSGARD"});
}

bool Client::Prints_On_A5() const
{
    return Has_Commissions();
}

bool Client::Has_Wide_Wages_Register() const
{
    return Has_Travel_Food_Insurance();
}

bool Client::Exports_Bank_Statements() const
{
    return Has_Commissions();
}

bool Client::Has_Bank_Letter() const
{
    return Is_Of_Corvel_Group();
}

bool Client::Is_One_Of(const QStringList& names) const
{
    return names.contains(name);
}

bool Client::Is_Of_Corvel_Group() const
{
    return Is_One_Of({"CORVELLAN", "CORVELLIS", "CORVELMAR"});
}
