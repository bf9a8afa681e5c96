#pragma once

#include "platform/sql/Database.h"
#include "platform/sql/HeapLimit.h"
#include "platform/values/Failure.h"

#include <QSet>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

struct sqlite3;
class EngineTwin;

/// How far SQL that a file brings may go: its time, the length of one text or blob, and the engine's memory
/// besides what it had. A report template's has all three; reading a companion product's file, the first two.
constexpr int userSqlSeconds = 30;
constexpr int userSqlLongestValue = 8 << 20;
constexpr qint64 userSqlMemory = qint64(256) << 20;
/// Of the lengths in bytes of the two texts of LIKE, GLOB, instr(), replace(), trim(), ltrim(), rtrim() or
/// unhex(), multiplied, past which the call is refused: one call can cost as many steps, some 100 ms at
/// this bound. It lets through a text of 8 MB against 2 bytes, or one of 1,000 bytes against 16 KB.
constexpr qint64 userSqlLargestComparison = qint64(16) << 20;

/// What SQL that a user wrote may do besides reading the tables of the data file.
struct UserSqlRules {
    QStringList hiddenTables; ///< Not to be read at all, not even counted.
    std::vector<SqlFunction>
        functions;        ///< Defined only while the scope lives, and callable beside the engine's.
    int longestValue = 0; ///< In bytes, of a text or blob; 0 keeps the connection's limit.
    /// In bytes, that the engine may take on top of what it has when the scope begins; 0 for no limit. It
    /// holds for every connection of the process while the scope lives.
    qint64 memory = 0;
    std::function<bool()> isOverdue; ///< Stops a running statement as soon as it says so.
};

/// While it lives, the connection compiles only statements that read the file's own tables, never a hidden
/// one, and call no function but the engine's core functions and those of the rules; a call that compares two
/// texts whose lengths multiplied pass `userSqlLargestComparison` is refused. Meant for SQL that a user
/// wrote. The connection does as it did when the scope ends, so it may be one that others share; only a
/// function of the same name as one of the rules', defined before, is gone with it, and the comparing calls
/// stay, without their bound, should a statement still be running then.
class ReadOnlyScope {
public:
    /// Throws when a function cannot be defined.
    ReadOnlyScope(Database& db, UserSqlRules rules);
    ReadOnlyScope(const ReadOnlyScope&) = delete;
    ReadOnlyScope& operator=(const ReadOnlyScope&) = delete;
    ~ReadOnlyScope();

    /// What a refused statement would have done, such as "write to the data file"; empty while none was.
    [[nodiscard]] const QString& Refused() const { return refused; }
    /// Whether a statement was stopped because it was overdue.
    [[nodiscard]] bool Was_Stopped() const { return wasStopped; }
    /// Whether the failure is that of a text or blob longer than the rules allow.
    [[nodiscard]] static bool Is_Too_Long(const Failure& failure);
    /// Whether the failure is that of a statement that needed more memory than the rules allow.
    [[nodiscard]] bool Is_Over_Memory(const Failure& failure) const;

private:
    static int Authorize(void* self, int action, const char* first, const char* second, const char* database,
                         const char* trigger);
    static int Progress(void* self);
    /// Whether a table of that name, read by a statement, can only be one of the statement's own.
    [[nodiscard]] bool Is_Own_Expression(const QString& name) const;
    void Take_Off_Functions(std::size_t count) noexcept;
    /// Puts the engine's comparing calls, those of two texts, behind the bound of their product.
    void Bound_Comparing_Calls();
    void Take_Off_Comparing_Calls() noexcept;

    sqlite3* connection;
    UserSqlRules rules;
    QSet<QString> readable; ///< The file's own tables but the hidden ones, in lower case.
    QSet<QString> known;    ///< Every name of the schemas and of the engine's modules, in lower case.
    QSet<QString> callable; ///< In lower case.
    int previousLength = -1;
    std::optional<HeapLimit> heapLimit;
    std::shared_ptr<EngineTwin> twin; ///< Where the comparing calls are made; the connection keeps it.
    QString refused;
    bool wasStopped = false;
    std::chrono::steady_clock::time_point lastAsked = std::chrono::steady_clock::now(); ///< The rules' clock.
    int quietLooks = 0; ///< Since the rules' clock was last asked.
};
