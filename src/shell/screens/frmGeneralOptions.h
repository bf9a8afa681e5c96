/*
 * Declares the screen that edits a copy of the general settings and stores it on Update.
 */
#pragma once

#include "core/screens/Screen.h"
#include "platform/ui/ComboBox.h"

/// The printer, the viewer programs and the folders of the general settings.
class frmGeneralOptions : public Screen {
    Q_OBJECT
public:
    explicit frmGeneralOptions(Session& session);

private:
    struct PathRow;
    static const std::vector<PathRow>& Path_Rows();

    void Load() override;
    void Load_Printers();
    void FillFields();
    void Browse(const PathRow& row);
    void Update();

    ComboBox* const cboPrinter = new ComboBox("cboPrinter");
    Button* const cmdUpdate = new Button("cmdUpdate", "&Update");
    Button* const cmdClose = new Button("cmdClose", "&Close");
    // One label for each entry of Path_Rows, in the same order.
    std::vector<QLabel*> pathLabels;
    // The working copy; the session's settings change only in Update.
    GeneralSettings edited;
};
