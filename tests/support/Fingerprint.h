/*
 * Reduces a database to one short text, so that a test can tell whether any row has changed.
 */
#pragma once

#include "platform/sql/Database.h"
#include "support/Printers.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

/// A hash of all rows of a database, which must be intact.
[[nodiscard]] inline QByteArray Fingerprint_Of(Database& db)
{
    EXPECT_EQ(db.Value<QString>("PRAGMA integrity_check"), "ok");
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (const QString& table : db.Table_Names()) {
        // The table's name leads each row, so equal rows in another table hash differently; an
        // empty table adds nothing.
        for (Statement rows = db.Query("SELECT '" + table + "', * FROM " + table); rows.Step();) {
            for (int column = 0; column < rows.Column_Count(); ++column)
                hash.addData(rows.Get_Field_Value<QByteArray>(column) + '|');
        }
    }
    return hash.result().toHex();
}
