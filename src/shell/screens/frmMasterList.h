#pragma once

#include "core/screens/Screen.h"
#include "platform/ui/Grid.h"
#include "platform/ui/TextBox.h"
#include "platform/values/Choice.h"

/// Picks an allowance into glPickedAllowanceID. Closed without a pick, it leaves the last one there.
class frmMasterList : public Screen {
    Q_OBJECT
public:
    explicit frmMasterList(Session& session);

private:
    void Load() override { SearchProcess(); }
    void SearchProcess();
    void Pick();

    TextBox* const txtName = new TextBox("txtName", 10);
    List<Choice>* const lvwNames;
    Button* const cmdSelect = new Button("cmdSelect", "&Select");
    Button* const cmdClose = new Button("cmdClose", "&Close");
};
