#pragma once

#include "platform/sql/Table.h"

struct BagSaleLine {
    int FirmID = 0;
    QDate EntryDate;
    int EmployeeID = 0;
    int SlNo = 0;
    double BagSale = 0;
    double KgsPerBag = 0;
    double NoOfBags = 0;
};
extern const Table<BagSaleLine> bagSaleTable;

/// An agent's sales of a month, in kilograms.
struct NetSale {
    int FirmID = 0;
    QDate EntryDate;
    int EmployeeID = 0;
    double TotalMonthSale = 0;
    double DiscountSale_1 = 0;
    double DiscountSale_2 = 0;
    double DiscountSale_3 = 0;
    double BagSale = 0;
    double NetSales = 0;
};
extern const Table<NetSale> netSaleTable;

struct BagSaleCommission {
    int FirmID = 0;
    QDate EntryDate;
    int EmployeeID = 0;
    double NetSales_Kgs = 0;
    Currency NetSales_Rate;
    Currency NetSales_Amount;
    double DiscountSale_Kgs_1 = 0;
    Currency DiscountSale_Rate_1;
    Currency DiscountSale_Amount_1;
    double DiscountSale_Kgs_2 = 0;
    Currency DiscountSale_Rate_2;
    Currency DiscountSale_Amount_2;
    double DiscountSale_Kgs_3 = 0;
    Currency DiscountSale_Rate_3;
    Currency DiscountSale_Amount_3;
    double TotalBagSale_Kgs = 0;
    Currency TotalBagSale_Rate;
    Currency TotalBagSale_Amount;
    double GeneralSales_Kgs = 0;
    Currency GeneralSales_Rate;
    Currency GeneralSales_Amount;
    Currency TotalCommission;
};
extern const Table<BagSaleCommission> bagSaleCommissionTable;

struct BillInventoryCommission {
    int FirmID = 0;
    QDate EntryDate;
    int EmployeeID = 0;
    Currency Amount_Bill;
    Currency Amount_Packing;
    Currency Amount_Processing;
    Currency Amount_Roasting;
    Currency Amount_Total;
};
extern const Table<BillInventoryCommission> billCommissionTable;

struct TurnOverCommission {
    int FirmID = 0;
    QDate EntryDate;
    int EmployeeID = 0;
    QString Type;
    double Net_Sales_Amount_OR_Qty = 0;
    Currency Commission;
};
extern const Table<TurnOverCommission> turnOverCommissionTable;
