#pragma once

#include "commission/FirmMonth.h"
#include "core/Session.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EditState.h"

/// A tab of the commission window, with its two buttons: New, Edit or Save, and Delete or Cancel.
class CommissionPage : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* label = "Commission";

    /// Shows what there is to show when the window opens.
    virtual void Load() = 0;

    [[nodiscard]] bool Is_Editing() const { return state.Is_Editing(); }

signals:
    void Editing_Changed(bool editing);

protected:
    /// The buttons' names end in `suffix`.
    CommissionPage(Session& session, const FirmMonth& month, const QString& suffix);

    /// What the page shows in its view state, and so what its buttons offer.
    enum class Shown { Nothing, NewEntry, SavedEntry };
    void Set_View_Mode(Shown shown);
    void Set_Edit_Mode();

    /// Returns to the view state with what is stored.
    virtual void FillFields() = 0;
    /// New, unless the entry is a saved one.
    virtual void Begin_Edit(bool isSaved) = 0;
    /// Each asks first, and returns whether it went through.
    [[nodiscard]] virtual bool Save() = 0;
    [[nodiscard]] virtual bool Delete() = 0;

    /// False, after the error box, when `work` threw.
    bool Guard(const char* routine, const std::function<void()>& work);
    [[nodiscard]] Database& Db() { return session.Working_Database(); }

    Session& session;
    const FirmMonth month;
    EditState state;
    Button* const cmdNewEditSave;
    Button* const cmdDeleteCancel;

private:
    Shown shown = Shown::Nothing;
};
