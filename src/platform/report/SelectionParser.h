#pragma once

#include "platform/report/DataColumn.h"

#include <QHash>

#include <functional>

/// A selection as an SQL condition. Its values are the parameters ?1, ?2 ...
struct ParsedSelection {
    QString condition = "1";
    SqlValues values;
    QHash<QString, SqlValue> equalities; ///< What each column name is compared to with "=".
};

/// Finds the column that "Table.Column" names, or throws.
using ColumnResolver = std::function<DataColumn(const QString& name)>;

/// Throws when the selection is malformed.
[[nodiscard]] ParsedSelection Parse_Selection(const Selection& selection, const ColumnResolver& resolve);
