#pragma once

#include "core/screens/Screen.h"

/// A window that keeps records one at a time with the buttons New/Save, Edit/Cancel, Delete and Close.
class RecordScreen : public Screen {
    Q_OBJECT
public:
    bool May_Close() override;

protected:
    RecordScreen(Session& session, const QString& caption, const char* label, const QString& closeRefusal);

    // Each runs guarded, and changes the state itself when it gets that far.
    virtual void Start_New() = 0;
    virtual void Start_Edit() = 0;
    virtual void Save() = 0;
    virtual void Cancel() = 0;
    virtual void Delete() = 0;

    /// `mayChange`: a record is shown, and the user may edit or delete it.
    void Set_View_Mode(bool mayChange);
    void Set_Edit_Mode(QWidget* firstField);

    Button* const cmdNewSave = new Button("cmdNewSave", "&New");
    Button* const cmdEditCancel = new Button("cmdEditCancel", "&Edit");
    Button* const cmdDelete = new Button("cmdDelete", "&Delete");
    Button* const cmdClose = new Button("cmdClose", "&Close");
};
