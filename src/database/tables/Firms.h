/*
 * Declares an employer's row as plain data, together with the table object that stores it. The
 * table is only declared here, so all code that includes the header shares one object.
 */
#pragma once

#include "platform/sql/Table.h"

/// An employer.
struct Firm {
    // Zero in a fresh Firm, as no constructor assigns an ID.
    int ID = 0;
    QString Name; ///< Encoded; see Encode_Text.
    QString EmployerName;
    QString Description;
    QString Address1;
    QString Address2;
    QString PlacePinCode;
    QString State;
    QString PhoneNos;
    QString STDCode;
    QString Telegram;
    QString ESTabCodeNo;
    QString KSTNo;
    QString EmployerCodeNo; ///< With the provident fund.
    QString EmployerCodeNo_ESI;
    QString LocalOffice;
    QString AccGroupNo;
    QString BankName;
    QString BankPlace;
    QString BankAccountName;
    QString BankAccountNo;
    QString ProfTaxRegNo;
    QString BankStatement_To;
    QString BankStatement_Address;
    QString Signtory_Role;
    QString Signtory_Name;
    QString FirmType;
    QString BusinessNature;
    QString Residential_Address1;
    QString Residential_Address2;
    QString Residential_Address3;
    QString Residential_PhoneNo;
    bool IsLogo = false;
    QByteArray imgLogo;
};
// Const, so the mapping of members to columns stays fixed once built.
extern const Table<Firm> firmTable;
