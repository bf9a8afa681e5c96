#pragma once

#include "commission/screens/SettingsScreen.h"
#include "database/tables/CommissionSettings.h"

/// Where the files of the billing and the inventory product lie, for one firm.
class frmSettings_Data_Files : public SettingsScreen {
    Q_OBJECT
public:
    explicit frmSettings_Data_Files(Session& session);

private:
    struct PathRow {
        QString DataFilePaths::*path;
        QLabel* label;
        Button* browse;
    };

    /// The controls' names end in `name`. The dialog opens beside the path `startsAt`, if one is given.
    void Add_Row(QGroupBox* frame, const QString& caption, const QString& name, QString DataFilePaths::*path,
                 const QString& dialogTitle, QString DataFilePaths::*startsAt = nullptr);
    void Show_Paths();

    void FillFields() override;
    void Begin_Edit() override;
    bool ValidateFields() override;
    void SaveFields() override;

    DataFilePaths paths;
    std::vector<PathRow> rows; ///< In pairs: a data set's general file, then its year file.
};
