#include "masters/FirmDetails.h"

#include "core/Lookups.h"
#include "core/Session.h"
#include "core/StoredText.h"
#include "database/tables/CommissionSettings.h"
#include "database/tables/Wages.h"
#include "platform/sql/Transaction.h"

std::vector<int> Load_Firm_IDs(Database& db)
{
    return db.Values<int>("SELECT ID FROM FirmDetails ORDER BY ID");
}

Firm Load_Firm(Database& db, int id)
{
    Firm firm = firmTable.By_ID(db, id);
    firm.Name = Decode_Text(firm.Name);
    if (!firm.IsLogo)
        firm.imgLogo.clear();
    return firm;
}

int Save_Firm(Session& session, Firm firm)
{
    firm.Name = Encode_Text(firm.Name);
    firm.IsLogo = !firm.imgLogo.isEmpty();

    Database& db = session.Working_Database();
    Transaction transaction(db);
    if (firm.ID == 0) {
        firm.ID = New_ID(db, "ID", firmTable.Name());
        firmTable.Insert(db, firm);
    } else {
        firmTable.Update_By_ID(db, firm);
    }
    const int firms = Get_RecordsCount(db, firmTable.Name());
    transaction.Commit();
    session.giFirmCount = firms;
    return firm.ID;
}

void Delete_Firm(Session& session, int id)
{
    const std::initializer_list<const TableSchema*> owned{&monthlyRecordTable, &monthlyProfTaxTable,
                                                          &commissionSetTable, &packingUnitTable,
                                                          &agentSetTable,      &dataFilesTable};

    Database& db = session.Working_Database();
    Transaction transaction(db);
    firmTable.Delete(db, "ID = ?", {id});
    for (const TableSchema* table : owned)
        table->Delete(db, "FirmID = ?", {id});
    const std::vector<int> remaining = Load_Firm_IDs(db);
    transaction.Commit();

    session.giFirmCount = static_cast<int>(remaining.size());
    if (session.glFirmID == id)
        session.glFirmID = remaining.empty() ? 0 : remaining.front();
}
