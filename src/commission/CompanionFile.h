#pragma once

#include "commission/TextTable.h"
#include "platform/sql/Database.h"
#include "platform/values/Clock.h"
#include "platform/values/Failure.h"
#include "platform/values/TimeLimit.h"

#include <chrono>

/// A column that is wanted from a companion product's table.
struct CompanionColumn {
    /// A Day loses its time; a Yes/No column is a Number. A Text loses its trailing blanks, as the
    /// products' own engine ignores them when it compares; a WholeText keeps them, for a comparison of
    /// the whole text.
    enum Kind { Number, Money, Text, WholeText, Day };

    const char* name;
    Kind kind = Number;
};

/// Holds one import from the companion products' files to its time, over all the tables that it reads from
/// every file. Only the program's own work counts: the time runs while a file is opened or a table exported,
/// read and copied, and stands still between, where a box may be up for as long as the clerk reads it.
class ImportWatch {
public:
    /// With the 30 seconds that SQL brought by a file is given.
    explicit ImportWatch(const Clock& clock = Computer_Clock());
    ImportWatch(const Clock& clock, int seconds);

    [[nodiscard]] bool Is_Overdue() const { return time.Is_Overdue(); }
    /// What is said of an import that took too long.
    [[nodiscard]] Failure Overdue() const;
    /// Throws when it is.
    void Check_Time() const;
    [[nodiscard]] std::chrono::milliseconds Time_Left() const { return time.Time_Left(); }

    /// While it lives, the import's time runs.
    class Stretch {
    public:
        explicit Stretch(ImportWatch& watch);
        Stretch(const Stretch&) = delete;
        Stretch& operator=(const Stretch&) = delete;
        ~Stretch();

    private:
        TimeLimit& time;
        bool isOwn; ///< Whether it started the time, and not one that it lies within.
    };

private:
    TimeLimit time;
};

/// A data file of the billing or the inventory product, which is only ever read: an Access file, or
/// one in our own format. A computation copies the tables it needs into memory and queries them there.
class CompanionFile {
public:
    /// Throws when the file is missing or is in neither format. The opening of it and each table read from it
    /// count towards `watch`.
    CompanionFile(const QString& path, const QString& password, ImportWatch& watch);

    /// Throws when the file is too damaged to list its tables.
    void Check_Readable();

    /// Makes a table of the same name in `copy`, with the rows in stored order. Given a month, it
    /// keeps only the rows whose Day column lies in it. Throws when anything cannot be read, when an Access
    /// file's export gives more than 16 MiB, and when `copy` would take more than 32 MiB.
    void Copy_Table(Database& copy, const QString& table, const std::vector<CompanionColumn>& columns,
                    QDate month = {});

private:
    void Read_Rows(const QString& table, const QStringList& columns, const RowReader& read);

    QString path;
    ImportWatch& watch;
    std::optional<Database> ownFormat;
};

/// The code by which a companion product knows each employee, by serial number.
using CompanionCodes = QHash<int, int>;

/// From a query for pairs of employee code and own code. An employee's first row counts.
[[nodiscard]] CompanionCodes First_Codes(Database& copy, const QString& sql, const SqlValues& values = {});

/// The same from all rows of a table with an EmployeeCode column.
[[nodiscard]] CompanionCodes Read_Codes(CompanionFile& file, const QString& table, const char* codeColumn);
