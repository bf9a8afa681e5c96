#pragma once

#include "core/Session.h"
#include "core/screens/ErrorBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EditState.h"
#include "platform/ui/Window.h"

/// A window of the payroll. Its constructor builds the controls and touches no data; Load() does that.
/// Show it with Workspace::Show or Show_Modal.
class Screen : public Window {
    Q_OBJECT
public:
    /// Runs Load(). False, after the error box, when the window is not fit to be shown.
    [[nodiscard]] bool Prepare();

    /// Called when the user turns to this child window from another. Every window then names the first
    /// other one that is waiting for Save or Cancel, and brings that one forward.
    void Activated();

    bool May_Close() override;

    /// Whether a modal window comes back where it was last closed, as child windows do.
    [[nodiscard]] virtual bool Keeps_Position() const { return false; }

protected:
    /// `label` is the module's name in the error box.
    Screen(Session& session, const QString& caption, const char* label);

    /// Reads what the window shows. When it throws, the window does not open.
    virtual void Load() {}

    /// False, after the error box, when `work` threw.
    bool Guard(const char* routine, const std::function<void()>& work);
    /// Whether a button's action reads what is being typed, or throws it away, as Cancel, Close and the
    /// Delete of what the window shows do.
    enum class Typing { Read, Discarded };
    /// Connects a button to a guarded action. One that reads what is being typed does nothing while an
    /// enabled date box holds a text that is no date: the box comes forward, marked, and says what it
    /// expects.
    void On_Click(QAbstractButton* button, Typing typing, std::function<void()> action);
    void On_Click(QAbstractButton* button, std::function<void()> action)
    {
        On_Click(button, Typing::Read, std::move(action));
    }

    /// Shows the error box, puts the focus on the offending control and returns false.
    bool Refuse(const QString& reason, QWidget* offender = nullptr);

    /// While `state` is editing, closing the window is refused with this text.
    void Refuse_Close_While_Editing(const QString& reason) { closeRefusal = reason; }

    struct PendingEditCheck {
        const char* ending = ".";
        bool bringForward = true;
    };
    /// For the few windows whose box ends without a full stop, or that leave the other window behind.
    void Set_Pending_Edit_Check(PendingEditCheck check) { pendingEditCheck = check; }

    Session& session;
    Prompts& prompts;
    EditState state;

private:
    /// Turns the tabs to `widget` and gives it the focus.
    void Bring_Forward(QWidget* widget);
    /// Brings forward the first box that holds a date typed wrong; false when there is none.
    bool Refuse_Unreadable_Date();

    const char* label;
    QString closeRefusal;
    PendingEditCheck pendingEditCheck;
};

/// Shows a screen modally and returns when it is closed; false when it could not be loaded.
bool Show_Modal(Session& session, Screen& screen);

template <class Form, class... Arguments>
bool Show_Modal(Session& session, Arguments&&... arguments)
{
    Form screen(session, std::forward<Arguments>(arguments)...);
    return Show_Modal(session, screen);
}
