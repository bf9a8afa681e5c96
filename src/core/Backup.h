#pragma once

#include <QDate>
#include <QString>

// Each of these leaves an earlier file of the same name alone until the new one is complete, and
// throws on failure. No transaction may be open on the data file.

/// A byte-for-byte copy that only its owner can read.
void Copy_Data_File(const QString& source, const QString& target);

/// Packs the data file into Mon.zip, Tue.zip ... in `folder`, or into Mon.rar ... when the archiver
/// program exists. Returns the archive's path.
[[nodiscard]] QString Write_Weekday_Copy(const QString& dataFile, const QString& folder,
                                         const QString& archiver, QDate today);
