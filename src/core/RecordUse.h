#pragma once

#include "platform/sql/Database.h"

/// The first table with a row whose `keyColumn` holds the ID, or nothing. Neither the tables in
/// `skipped` nor the reports' work tables count. Throws when a table cannot be searched, so that a
/// record never passes for unused by accident.
[[nodiscard]] std::optional<QString> Is_TableID_Used(Database& db, const QString& keyColumn, int id,
                                                     const QStringList& skipped);
