#include "database/tables/CommissionSettings.h"

const Table<CommissionSet> commissionSetTable{
    "Settings_Commission",
    Field{"FirmID", &CommissionSet::FirmID},
    Field{"ID", &CommissionSet::ID},
    Field{"Name", &CommissionSet::Name},
    Field{"NetSale", &CommissionSet::NetSale},
    Field{"DiscountSale_1", &CommissionSet::DiscountSale_1},
    Field{"DiscountSale_2", &CommissionSet::DiscountSale_2},
    Field{"DiscountSale_3", &CommissionSet::DiscountSale_3},
    Field{"TotalBags", &CommissionSet::TotalBags},
    Field{"Bill_Incentive_On", &CommissionSet::Bill_Incentive_On},
    Field{"Bill_Incentive_Value", &CommissionSet::Bill_Incentive_Value},
    Field{"Processing_Incentive_Value", &CommissionSet::Processing_Incentive_Value},
    Field{"RoastingLog_Incentive_Value", &CommissionSet::RoastingLog_Incentive_Value},
};

const Table<PackingUnit> packingUnitTable{
    "Settings_Units",
    Field{"FirmID", &PackingUnit::FirmID},
    Field{"Name", &PackingUnit::Name},
    Field{"Rate", &PackingUnit::Rate},
};

const Table<AgentSet> agentSetTable{
    "Settings_Agent_BagSale",
    Field{"FirmID", &AgentSet::FirmID},
    Field{"EmployeeID", &AgentSet::EmployeeID},
    Field{"Settings_BagSaleID", &AgentSet::Settings_BagSaleID},
};

const Table<DataFilePaths> dataFilesTable{
    "Settings_Data_Files",
    Field{"FirmID", &DataFilePaths::FirmID},
    Field{"DataPath_TarnUlko_General_1", &DataFilePaths::DataPath_TarnUlko_General_1},
    Field{"DataPath_TarnUlko_1", &DataFilePaths::DataPath_TarnUlko_1},
    Field{"DataPath_TarnUlko_General_2", &DataFilePaths::DataPath_TarnUlko_General_2},
    Field{"DataPath_TarnUlko_2", &DataFilePaths::DataPath_TarnUlko_2},
    Field{"DataPath_TarnUlko_General_3", &DataFilePaths::DataPath_TarnUlko_General_3},
    Field{"DataPath_TarnUlko_3", &DataFilePaths::DataPath_TarnUlko_3},
    Field{"DataPath_Inventory_General_1", &DataFilePaths::DataPath_Inventory_General_1},
    Field{"DataPath_Inventory_1", &DataFilePaths::DataPath_Inventory_1},
};

const Table<TurnOverSlab> turnOverSlabTable{
    "Settings_TurnOver_Allowance",
    Field{"FirmID", &TurnOverSlab::FirmID},
    Field{"Type", &TurnOverSlab::Type},
    Field{"StartsFrom", &TurnOverSlab::StartsFrom},
    Field{"AllowanceValue", &TurnOverSlab::AllowanceValue},
    Field{"Remarks", &TurnOverSlab::Remarks},
};
