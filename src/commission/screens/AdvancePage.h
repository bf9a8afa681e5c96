#pragma once

#include "commission/AdvanceImport.h"
#include "commission/screens/ImportPage.h"

/// The advances that were paid out and paid back through the billing product in the month.
class AdvancePage : public ImportPage<ImportedAdvance> {
public:
    AdvancePage(Session& session, const FirmMonth& month);

    void Load() override;

private:
    MonthRows<ImportedAdvance> Read() override;
    void Compute(ImportWatch& watch) override;
    void Write(const Records& records) override { Save_Imported_Advances(Db(), month, records); }
};
