#pragma once

#include "core/screens/Workspace.h"
#include "support/DataTest.h"
#include "support/Driving.h"

/// The same installation with a workspace for child windows.
class ScreenTest : public DataTest {
protected:
    ScreenTest()
    {
        workspace.resize(1280, 680);
        Activate(workspace);
    }

    template <class Form>
    Form& Open()
    {
        Form* form = workspace.Show<Form>();
        if (!form)
            throw std::runtime_error("The window did not open");
        Settle();
        return *form;
    }

    /// Opens a modal window and lets `user` work it.
    template <class Form>
    void Open_Modal(std::function<void(QWidget&)> user)
    {
        prompts.Expect_Modal(Form::staticMetaObject.className(), std::move(user));
        Show_Modal<Form>(session);
    }

    Workspace workspace{session};
};
