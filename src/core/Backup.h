#pragma once

#include <QDate>
#include <QString>

/// Packs the data file into Mon.zip, Tue.zip ... in `folder`, or into Mon.rar ... when the archiver
/// program exists. Returns the archive's path. When it throws, last week's archive is still there.
[[nodiscard]] QString Write_Weekday_Copy(const QString& dataFile, const QString& folder,
                                         const QString& archiver, QDate today);
