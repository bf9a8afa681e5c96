/*
 * Declares the employee picker: three search boxes over a list, with the result left in the
 * session.
 */
#pragma once

#include "core/screens/Screen.h"
#include "platform/ui/Grid.h"
#include "platform/ui/TextBox.h"
#include "shell/PickLists.h"

/// Picks an employee of the firm glFirmID and leaves the ID in glPickedEmployeeID, or 0.
class frmList : public Screen {
    Q_OBJECT
public:
    explicit frmList(Session& session);

private:
    void Load() override;
    // The handler keeps column as a bare pointer, so the text must live as long as the screen; a
    // literal does.
    void Searches(TextBox* box, const char* column);
    void Show(std::vector<ListedEmployee> employees);
    void Pick();

    TextBox* const txtName = new TextBox("txtName", 8);
    TextBox* const txtInsuranceNo = new TextBox("txtInsuranceNo", 8);
    TextBox* const txtPFAccNo = new TextBox("txtPFAccNo", 8);
    // Created in the constructor by Make_List, which sets up its columns.
    List<ListedEmployee>* const lvwWorkers;
    Button* const cmdSelect = new Button("cmdSelect", "&Select");
    Button* const cmdClose = new Button("cmdClose", "&Close");
};
