#pragma once

#include "platform/sql/Table.h"

/// One of a firm's six sets of bag-sale rates. The incentive values are the same in all six.
struct CommissionSet {
    int FirmID = 0;
    int ID = 0;
    QString Name;
    Currency NetSale;
    Currency DiscountSale_1;
    Currency DiscountSale_2;
    Currency DiscountSale_3;
    Currency TotalBags;
    QString Bill_Incentive_On; ///< "Kg" or "Amount".
    Currency Bill_Incentive_Value;
    Currency Processing_Incentive_Value;
    Currency RoastingLog_Incentive_Value;
};
extern const Table<CommissionSet> commissionSetTable;

struct PackingUnit {
    int FirmID = 0;
    QString Name;
    Currency Rate;
};
extern const Table<PackingUnit> packingUnitTable;

/// The set of rates that a sales agent is paid by.
struct AgentSet {
    int FirmID = 0;
    int EmployeeID = 0;
    int Settings_BagSaleID = 0;
};
extern const Table<AgentSet> agentSetTable;

/// Where the companion products' files lie; empty for a data set that is not used.
struct DataFilePaths {
    int FirmID = 0;
    QString DataPath_TarnUlko_General_1;
    QString DataPath_TarnUlko_1;
    QString DataPath_TarnUlko_General_2;
    QString DataPath_TarnUlko_2;
    QString DataPath_TarnUlko_General_3;
    QString DataPath_TarnUlko_3;
    QString DataPath_Inventory_General_1;
    QString DataPath_Inventory_1;

    bool operator==(const DataFilePaths&) const = default;
};
extern const Table<DataFilePaths> dataFilesTable;

struct TurnOverSlab {
    int FirmID = 0;
    QString Type; ///< "Amount" or "Quantity".
    int StartsFrom = 0;
    Currency AllowanceValue;
    std::optional<QString> Remarks;
};
extern const Table<TurnOverSlab> turnOverSlabTable;
