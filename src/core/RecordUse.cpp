#include "core/RecordUse.h"

#include "core/Lookups.h"

std::optional<QString> Is_TableID_Used(Database& db, const QString& keyColumn, int id,
                                       const QStringList& skipped)
{
    const QStringList ignored =
        skipped + QStringList{"Paste Errors", "Report_AdvanceLedger", "Reports_HalfYearly", "Form7"};
    return In_Routine("KelVora Module", "Is_TableID_Used", [&]() -> std::optional<QString> {
        for (const QString& table : db.Table_Names()) {
            if (!ignored.contains(table, Qt::CaseInsensitive) && Is_Field_Exists(db, table, keyColumn) &&
                db.Value<bool>(Select_Text("1", Quote_Name(table), keyColumn + " = ?"), {id}))
                return table;
        }
        return std::nullopt;
    });
}
