#pragma once

#include "core/screens/Screen.h"

class LayoutItem;

/// A window of commission settings: Edit opens it for changes, and two questions precede the save.
class SettingsScreen : public Screen {
    Q_OBJECT
protected:
    struct Wording {
        const char* editButtonName = "cmdEditUpdate";
        const char* saveCaption = "&Update";
        const char* secondQuestion = "Are you sure?";
        const char* closeRefusal = "Update or Cancel the changes.";
    };

    /// `label` also names the settings in the question before saving.
    SettingsScreen(Session& session, const QString& caption, const char* label, const Wording& wording);

    /// Puts `content` above the two buttons.
    void Set_Content(const LayoutItem& content);

    /// Shows what is stored, in place of whatever was typed.
    virtual void FillFields() = 0;
    /// Called once the controls are enabled.
    virtual void Begin_Edit() = 0;
    [[nodiscard]] virtual bool ValidateFields() { return true; }
    virtual void SaveFields() = 0;

    void Load() override;

    const int firmID; ///< The working firm when the window opened.
    Button* const cmdEdit;
    Button* const cmdCloseCancel = new Button("cmdCloseCancel", "&Close");

private:
    void Set_View_Mode();
    void Set_Edit_Mode();
    void Save();

    const char* label;
    const char* secondQuestion;
};
