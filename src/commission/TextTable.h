#pragma once

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

/// A row of a companion product's table as text. An empty optional is Null.
using TextRow = std::vector<std::optional<QString>>;
using RowReader = std::function<void(const TextRow&)>;

/// Hands `read` the named columns of every row of a comma-separated table whose first line holds
/// the column names. Throws when a column is missing or a line is malformed.
void Read_Text_Table(QByteArrayView csv, const QStringList& columns, const RowReader& read);
