#include "masters/ProfTaxSettings.h"

#include "core/Lookups.h"

std::vector<ProfTaxSetting> Load_ProfTax_Settings(Database& db)
{
    return profTaxTable.Select(db, "ORDER BY EntryDate DESC");
}

bool Is_EntryDate_Free(Database& db, const ProfTaxSetting& setting)
{
    return Get_Name_Or_Value<int>(db, "COUNT(*)", profTaxTable.Name(), "EntryDate = ? AND ID <> ?",
                                  {setting.EntryDate, setting.ID}) == 0;
}

void Save_ProfTax_Setting(Database& db, ProfTaxSetting setting)
{
    if (setting.ID == 0) {
        setting.ID = New_ID(db, "ID", profTaxTable.Name());
        profTaxTable.Insert(db, setting);
    } else {
        profTaxTable.Update_By_ID(db, setting);
    }
}

void Delete_ProfTax_Setting(Database& db, int id)
{
    profTaxTable.Delete(db, "ID = ?", {id});
}
