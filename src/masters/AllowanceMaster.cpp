#include "masters/AllowanceMaster.h"

#include "core/Lookups.h"

std::vector<int> Load_Allowance_IDs(Database& db)
{
    return db.Values<int>("SELECT ID FROM Allowances ORDER BY rowid");
}

Allowance Load_Allowance(Database& db, int id)
{
    return allowanceTable.By_ID(db, id);
}

int Save_Allowance(Database& db, Allowance allowance)
{
    if (allowance.ID != 0) {
        allowanceTable.Update_By_ID(db, allowance);
        return allowance.ID;
    }
    // Saved months may still hold the ID of a deleted allowance; they must not get this one's name.
    allowance.ID = std::max(New_ID(db, "ID", allowanceTable.Name()),
                            New_ID(db, "AllowanceID", "WagesRegisterAllowances"));
    allowanceTable.Insert(db, allowance);
    return allowance.ID;
}

bool Is_Allowance_In_Use(Database& db, int id)
{
    return Get_RecordsCount(db, "EmployeesAllowance", "AllowanceID = ?", {id}) > 0;
}

void Delete_Allowance(Database& db, int id)
{
    allowanceTable.Delete(db, "ID = ?", {id});
}
