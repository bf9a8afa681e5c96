#pragma once

#include "platform/report/ReportValue.h"
#include "platform/sql/SqlValue.h"

/// A stored or computed column of a report's data.
struct DataColumn {
    enum Type { Text, Money, Number, Date, YesNo, Blob };

    QString sql;
    Type type = Text;
    QString source; ///< "Table.Column" of a stored column.
};

/// The value in the form in which a column of that type stores it.
[[nodiscard]] SqlValue To_Stored(const ReportValue& value, DataColumn::Type type);
