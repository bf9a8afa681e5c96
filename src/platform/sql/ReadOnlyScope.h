#pragma once

#include <QStringList>

#include <functional>

class Database;
struct sqlite3;

/// While it lives, the connection compiles only statements that read, and none that reads a column of a
/// hidden table; a running statement is stopped as soon as `isOverdue` says so. Meant for SQL that a user
/// wrote. The connection is as it was when the scope ends, so it may be one that others share.
class ReadOnlyScope {
public:
    ReadOnlyScope(Database& db, QStringList hiddenTables, std::function<bool()> isOverdue);
    ReadOnlyScope(const ReadOnlyScope&) = delete;
    ReadOnlyScope& operator=(const ReadOnlyScope&) = delete;
    ~ReadOnlyScope();

    /// What a refused statement would have done, such as "write to the data file"; empty while none was.
    [[nodiscard]] const QString& Refused() const { return refused; }
    /// Whether a statement was stopped because it was overdue.
    [[nodiscard]] bool Was_Stopped() const { return wasStopped; }

private:
    static int Authorize(void* self, int action, const char* first, const char* second, const char* database,
                         const char* trigger);
    static int Progress(void* self);

    sqlite3* connection;
    QStringList hiddenTables;
    std::function<bool()> isOverdue;
    QString refused;
    bool wasStopped = false;
};
