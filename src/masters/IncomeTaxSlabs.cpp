#include "masters/IncomeTaxSlabs.h"

#include "platform/sql/Transaction.h"

std::vector<IncomeTaxSlab> Load_Slabs(Database& db)
{
    return slabTable.Select(db, "ORDER BY GrossSalary DESC, DeductionPercentage DESC, rowid");
}

void Save_Slabs(Database& db, std::span<const IncomeTaxSlab> slabs)
{
    Transaction transaction(db);
    slabTable.Delete_All(db);
    for (const IncomeTaxSlab& slab : slabs) {
        if (!Is_Blank(slab))
            slabTable.Insert(db, slab);
    }
    transaction.Commit();
}

bool Is_Blank(const IncomeTaxSlab& slab)
{
    return slab.GrossSalary <= 0 && slab.DeductionPercentage <= 0;
}
