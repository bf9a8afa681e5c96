#include "platform/sql/ReadOnlyScope.h"

#include "platform/sql/Database.h"

#include <sqlite3.h>

namespace {

/// About a millisecond of work between two looks at the clock.
constexpr int stepsBetweenLooks = 10'000;

/// Functions of the engine that reach outside the data file.
const QStringList unsafeFunctions{"load_extension", "fts3_tokenizer"};

QString What_Is_Refused(int action, const QString& first, const QString& second)
{
    switch (action) {
    case SQLITE_READ:
        return "read " + first;
    case SQLITE_FUNCTION:
        return "use " + second + "()";
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
        return "attach a file";
    case SQLITE_PRAGMA:
        return "change a setting";
    default:
        return "write to the data file";
    }
}

} // namespace

ReadOnlyScope::ReadOnlyScope(Database& db, QStringList hiddenTables, std::function<bool()> isOverdue)
    : connection(db.connection.get()), hiddenTables(std::move(hiddenTables)), isOverdue(std::move(isOverdue))
{
    sqlite3_set_authorizer(connection, Authorize, this);
    sqlite3_progress_handler(connection, stepsBetweenLooks, Progress, this);
}

ReadOnlyScope::~ReadOnlyScope()
{
    sqlite3_progress_handler(connection, 0, nullptr, nullptr);
    sqlite3_set_authorizer(connection, nullptr, nullptr);
}

int ReadOnlyScope::Authorize(void* self, int action, const char* first, const char* second,
                             const char* /*database*/, const char* /*trigger*/)
{
    auto& scope = *static_cast<ReadOnlyScope*>(self);
    const QString firstName = QString::fromUtf8(first);
    const QString secondName = QString::fromUtf8(second);
    bool isAllowed = false;
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_RECURSIVE:
        isAllowed = true;
        break;
    case SQLITE_READ:
        isAllowed = !scope.hiddenTables.contains(firstName, Qt::CaseInsensitive);
        break;
    case SQLITE_FUNCTION:
        isAllowed = !unsafeFunctions.contains(secondName, Qt::CaseInsensitive);
        break;
    default:
        break; // Writing, attaching, settings, transactions and schema changes.
    }
    if (isAllowed)
        return SQLITE_OK;
    if (scope.refused.isEmpty())
        scope.refused = What_Is_Refused(action, firstName, secondName);
    return SQLITE_DENY;
}

int ReadOnlyScope::Progress(void* self)
{
    auto& scope = *static_cast<ReadOnlyScope*>(self);
    scope.wasStopped = scope.wasStopped || scope.isOverdue();
    return scope.wasStopped ? 1 : 0;
}
