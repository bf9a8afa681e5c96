#pragma once

#include <QString>

#include <chrono>

/// Whether the file begins as an Access database does.
[[nodiscard]] bool Is_Access_File(const QString& path);

/// A table of an Access file as comma-separated text. mdb-export reads it in a process of its own,
/// because a damaged file can crash or hang it. It is stopped once it has run for `timeLimit` or given
/// more than `largestText` bytes, which is as much as is ever held. Throws unless the whole table was read.
[[nodiscard]] QByteArray Export_Access_Table(const QString& path, const QString& table,
                                             std::chrono::milliseconds timeLimit, qint64 largestText);
