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

/// Writes into the file's schema, in the same way, `count` tables T1, T2, ... of one column, all on the pages
/// of its first table. They take some 60 bytes each in the file and 300 in memory, but the engine's time to
/// build them grows with the square of their count: 100,000 take it some 16 seconds.
inline void Add_Many_Tables(Database& db, int count)
{
    const int page = db.Value<int>("SELECT rootpage FROM sqlite_master WHERE type = 'table' ORDER BY rowid");
    db.Execute("PRAGMA writable_schema = ON");
    db.Execute("WITH RECURSIVE Made(At) AS (SELECT 1 UNION ALL SELECT At + 1 FROM Made WHERE At < ?) "
               "INSERT INTO sqlite_master SELECT 'table', 'T' || At, 'T' || At, ?, "
               "'CREATE TABLE T' || At || ' (Value)' FROM Made",
               {count, page});
}
