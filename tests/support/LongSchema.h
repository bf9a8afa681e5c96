#pragma once

#include "platform/sql/Database.h"

/// Writes into the file's schema, as only editing it by hand can, a table `name` whose one CHECK lists
/// `items` values. The engine builds every row of the schema as it opens the file, at some 120 bytes an item,
/// before any reader of ours has seen its text.
inline void Add_Long_Check(Database& db, const QString& name, int items)
{
    const QString sql =
        "CREATE TABLE " + name + " (Value CHECK (Value IN (0" + QString(",0").repeated(items - 1) + ")))";
    db.Execute("PRAGMA writable_schema = ON");
    db.Execute("INSERT INTO sqlite_master VALUES ('table', ?, ?, 0, ?)", {name, name, sql});
}
