#pragma once

#include "core/screens/Screen.h"

#include <QMdiArea>
#include <QPointer>

/// The main window's inner area with its child windows. It is `session.workspace` while it lives.
class Workspace : public QMdiArea {
    Q_OBJECT
public:
    explicit Workspace(Session& session);
    ~Workspace() override;

    /// Brings the one window of this class to the front, opening it if need be. Null when it failed to load.
    template <class Form>
    Form* Show()
    {
        if (Form* open = Find<Form>()) {
            Bring_To_Front(*open);
            return open;
        }
        return static_cast<Form*>(Open(std::make_unique<Form>(session)));
    }

    /// Opens another child window, maximised if its window state says so. Null when it failed to load.
    Screen* Open(std::unique_ptr<Screen> screen);

    enum Activation { WithCheck, Quietly };
    /// `Quietly` spares the window its Activated(), or two unsaved windows would name each other for ever.
    void Bring_To_Front(Screen& screen, Activation activation = WithCheck);

    /// The open child windows, oldest first.
    [[nodiscard]] std::vector<Screen*> Forms() const;
    [[nodiscard]] Screen* Find_Open_Form(const QString& caption) const;
    template <class Form>
    [[nodiscard]] Form* Find() const
    {
        for (Screen* screen : Forms()) {
            if (auto* form = qobject_cast<Form*>(screen))
                return form;
        }
        return nullptr;
    }

    /// When one is open, asks the user to close it and returns false.
    [[nodiscard]] bool Are_All_Forms_Closed();
    /// Asks every window first, so that one refusal closes nothing.
    [[nodiscard]] bool Close_All_Forms();

    void Set_Background_Picture(const QPixmap& picture);

signals:
    /// A screen emits this to have the main window run a menu command, such as "mnuEmployeeDetails".
    void Command_Requested(const QString& command);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Note_Activation(QMdiSubWindow* frame);

    Session& session;
    QList<QPointer<Screen>> screens;
    QPointer<Screen> lastActive;
    QPixmap backgroundPicture;
};
