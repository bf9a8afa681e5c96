#include "database/tables/Commissions.h"

const Table<BagSaleLine> bagSaleTable{
    "Month_BagSale",
    Field{"FirmID", &BagSaleLine::FirmID},
    Field{"EntryDate", &BagSaleLine::EntryDate},
    Field{"EmployeeID", &BagSaleLine::EmployeeID},
    Field{"SlNo", &BagSaleLine::SlNo},
    Field{"BagSale", &BagSaleLine::BagSale},
    Field{"KgsPerBag", &BagSaleLine::KgsPerBag},
    Field{"NoOfBags", &BagSaleLine::NoOfBags},
    Index{"EntryDate, EmployeeID"},
};

const Table<NetSale> netSaleTable{
    "Month_NetSale",
    Field{"FirmID", &NetSale::FirmID},
    Field{"EntryDate", &NetSale::EntryDate},
    Field{"EmployeeID", &NetSale::EmployeeID},
    Field{"TotalMonthSale", &NetSale::TotalMonthSale},
    Field{"DiscountSale_1", &NetSale::DiscountSale_1},
    Field{"DiscountSale_2", &NetSale::DiscountSale_2},
    Field{"DiscountSale_3", &NetSale::DiscountSale_3},
    Field{"BagSale", &NetSale::BagSale},
    Field{"NetSales", &NetSale::NetSales},
    Index{"EntryDate, EmployeeID"},
};

const Table<BagSaleCommission> bagSaleCommissionTable{
    "Month_BagSale_Commission",
    Field{"FirmID", &BagSaleCommission::FirmID},
    Field{"EntryDate", &BagSaleCommission::EntryDate},
    Field{"EmployeeID", &BagSaleCommission::EmployeeID},
    Field{"NetSales_Kgs", &BagSaleCommission::NetSales_Kgs},
    Field{"NetSales_Rate", &BagSaleCommission::NetSales_Rate},
    Field{"NetSales_Amount", &BagSaleCommission::NetSales_Amount},
    Field{"DiscountSale_Kgs_1", &BagSaleCommission::DiscountSale_Kgs_1},
    Field{"DiscountSale_Rate_1", &BagSaleCommission::DiscountSale_Rate_1},
    Field{"DiscountSale_Amount_1", &BagSaleCommission::DiscountSale_Amount_1},
    Field{"DiscountSale_Kgs_2", &BagSaleCommission::DiscountSale_Kgs_2},
    Field{"DiscountSale_Rate_2", &BagSaleCommission::DiscountSale_Rate_2},
    Field{"DiscountSale_Amount_2", &BagSaleCommission::DiscountSale_Amount_2},
    Field{"DiscountSale_Kgs_3", &BagSaleCommission::DiscountSale_Kgs_3},
    Field{"DiscountSale_Rate_3", &BagSaleCommission::DiscountSale_Rate_3},
    Field{"DiscountSale_Amount_3", &BagSaleCommission::DiscountSale_Amount_3},
    Field{"TotalBagSale_Kgs", &BagSaleCommission::TotalBagSale_Kgs},
    Field{"TotalBagSale_Rate", &BagSaleCommission::TotalBagSale_Rate},
    Field{"TotalBagSale_Amount", &BagSaleCommission::TotalBagSale_Amount},
    Field{"GeneralSales_Kgs", &BagSaleCommission::GeneralSales_Kgs},
    Field{"GeneralSales_Rate", &BagSaleCommission::GeneralSales_Rate},
    Field{"GeneralSales_Amount", &BagSaleCommission::GeneralSales_Amount},
    Field{"TotalCommission", &BagSaleCommission::TotalCommission},
    Index{"EntryDate, EmployeeID"},
};

const Table<BillInventoryCommission> billCommissionTable{
    "Month_Bill_Inventory_Commission",
    Field{"FirmID", &BillInventoryCommission::FirmID},
    Field{"EntryDate", &BillInventoryCommission::EntryDate},
    Field{"EmployeeID", &BillInventoryCommission::EmployeeID},
    Field{"Amount_Bill", &BillInventoryCommission::Amount_Bill},
    Field{"Amount_Packing", &BillInventoryCommission::Amount_Packing},
    Field{"Amount_Processing", &BillInventoryCommission::Amount_Processing},
    Field{"Amount_Roasting", &BillInventoryCommission::Amount_Roasting},
    Field{"Amount_Total", &BillInventoryCommission::Amount_Total},
    Index{"EntryDate, EmployeeID"},
};

const Table<TurnOverCommission> turnOverCommissionTable{
    "Month_Bill_TurnOver_Commission",
    Field{"FirmID", &TurnOverCommission::FirmID},
    Field{"EntryDate", &TurnOverCommission::EntryDate},
    Field{"EmployeeID", &TurnOverCommission::EmployeeID},
    Field{"Type", &TurnOverCommission::Type},
    Field{"Net_Sales_Amount_OR_Qty", &TurnOverCommission::Net_Sales_Amount_OR_Qty},
    Field{"Commission", &TurnOverCommission::Commission},
    Index{"EntryDate, EmployeeID"},
};
