#pragma once

#include "database/tables/CommissionSettings.h"

/// The two files of one data set of a companion product. The paths are empty when it is not used.
struct DataSet {
    QString general;
    QString year;
    QString password;

    [[nodiscard]] bool Has_Both_Files() const { return !general.isEmpty() && !year.isEmpty(); }
};

struct DataSets {
    std::array<DataSet, 3> billing;
    DataSet inventory;
};

/// The firm's own paths; all empty when it has none.
[[nodiscard]] DataFilePaths Load_Data_Files(Database& db, int firmID);
void Save_Data_Files(Database& db, const DataFilePaths& paths);

/// What the firm's imports read: its own paths or, when it has stored none, those of the first firm that has.
[[nodiscard]] DataSets Load_Data_Sets(Database& db, int firmID, const QString& password);
