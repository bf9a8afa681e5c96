#pragma once

#include "platform/sql/Table.h"

struct Employee {
    int ID = 0;   ///< Unique over all firms.
    int SlNo = 0; ///< The number shown and printed; unique within the firm.
    int OrderingNo = 0;
    QString Name;
    QString FHName; ///< Father's or husband's name.
    QString Sex;
    QString Age; ///< Counts only where there is no date of birth.
    QDate DOB;
    QString PresentAddress;
    QString PermanentAddress;
    QString PresentPlace;
    QString PermanentPlace;
    QString Phone;
    QString CPName; ///< CP: the contact person.
    QString CPAddress;
    QString CPPLace;
    QString CPPhone;
    QDate DOJ;
    int FirmID = 0;
    QString Designation;
    Currency BasicPay;
    double DA_Percentage = 0;
    Currency DA;
    Currency GrossSalary;
    double HRA_Percentage = 0;
    Currency HRA;
    Currency CCA;
    Currency SpecialAllowance;
    Currency Travelling_Allowance;
    Currency Food_Allowance;
    QString TurnOver_Allowance_Type; ///< "Amount", "Quantity" or empty.
    Currency IncomeTax;
    double EduCess_Percentage = 0;
    Currency LIC;
    QString LIC_AccountNos;
    Currency Insurance_Amount;
    float LeaveDaysPerYear = 0;
    int ActivebankAccountSetNo = 1;
    QString BankAccountHolderName;
    QString BankAccountNo;
    QString BankName;
    QString BankIFSCCode;
    QString BankAccountHolderName_2;
    QString BankAccountNo_2;
    QString BankName_2;
    QString BankIFSCCode_2;
    bool IsDontShowInBankStatement = false;
    bool InsuranceApplicable = false; ///< A member of ESI.
    QString InsuranceNo;
    bool IsESIFixedDecutionAmount = false;
    Currency ESIFixedDecutionAmount;
    bool PFApplicable = false;
    QString PFAccountNo;
    bool IsPFFixedDecutionAmount = false;
    Currency PFFixedDecutionAmount;
    bool IncomeTaxApplicable = false;
    QString PAN;
    QString AadhaarNo;
    bool IsSeniorCitizen = false;
    bool IsShowinWagesRegister = false;
    bool IsProfessionalTaxApplicable = false;
    bool IsDeduct_EmployerPFContribution = false;
    QDate DOR; ///< The date of leaving; empty while working.
    QString Reason_Resignation;
    bool IsTransfered = false;
    QString MaritalStatus;
    QString Dispensary;
    QString EmployedType;
    QString Department;
    QString NatureofWork;
    bool IsPhoto = false;
};
extern const Table<Employee> employeeTable;

/// A department or a designation.
struct Master {
    int ID = 0;
    std::optional<int> OrderingNo;
    QString Type;
    QString Name;
};
extern const Table<Master> masterTable;
