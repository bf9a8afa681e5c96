#include "commission/screens/AdvancePage.h"

namespace {

using C = GridColumn<ImportedAdvance>;

C Amount_Column(const QString& title, Currency ImportedAdvance::*amount)
{
    const auto text = [amount](const ImportedAdvance& row) {
        return row.*amount == 0 ? QString("-") : Format_Amount(row.*amount);
    };
    return C::Text(title, 1200, text).Aligned(Qt::AlignRight);
}

} // namespace

AdvancePage::AdvancePage(Session& session, const FirmMonth& month)
    : ImportPage(session, month,
                 {.suffix = "Advance",
                  .frame = "fraAdvance",
                  .title = "Tarn-Ulko",
                  .fillRoutine = "FillFields_Advance",
                  .saveRoutine = "SaveFields_Advance"},
                 {C::Date("Date", 1200, &ImportedAdvance::date, u"dd-MM-yyyy").Aligned(Qt::AlignHCenter),
                  Amount_Column("Payment", &ImportedAdvance::payment),
                  Amount_Column("Receipt", &ImportedAdvance::receipt)})
{
}

void AdvancePage::Load()
{
    ImportPage::Load();
    // Offered even when no row is shown: the rows of an employee who no longer exists are not.
    cmdDeleteCancel->setEnabled(cmdNewEditSave->isEnabled());
}

MonthRows<ImportedAdvance> AdvancePage::Read()
{
    const ImportedAdvances stored = Load_Imported_Advances(Db(), month);
    return {stored, !stored.empty()};
}

void AdvancePage::Compute(ImportWatch& watch)
{
    const DataSets sets = Data_Sets();
    const std::vector<Payee> employees = Load_Working_Employees(Db(), month);
    for (const DataSet& billing : sets.billing)
        Apply("Fill_Advance", Fill_Advance, employees, billing, watch);
}
