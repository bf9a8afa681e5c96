/*
 * Declares the window that keeps the firms, built on RecordScreen, whose overrides supply loading,
 * entry, saving and deletion. The boxes are tied to members of Firm through one set of bindings,
 * and the browser decides which firm they show.
 */
#pragma once

#include "core/screens/RecordScreen.h"
#include "database/tables/Firms.h"
#include "masters/screens/LogoBox.h"
#include "platform/ui/Bindings.h"
#include "platform/ui/Browser.h"
#include "platform/ui/Layout.h"

/// The employers whose payroll is kept, one at a time.
class frmFirmDetails : public RecordScreen {
    Q_OBJECT
public:
    explicit frmFirmDetails(Session& session);

private:
    using Blanks = Bindings<Firm>::Blanks;

    /// A new box that shows the member.
    TextBox* Box(const char* name, QString Firm::*member, int maxLength = 100,
                 Blanks blanks = Blanks::Trimmed);
    LayoutItem Address_Column();
    LayoutItem Registration_Column();
    LayoutItem Statement_Column();

    void Load() override;
    void Start_New() override;
    void Start_Edit() override;
    void Save() override;
    void Cancel() override { FillFields(); }
    void Delete() override;

    void FillFields();
    [[nodiscard]] Firm Read_Fields() const;
    void Browse_Picture();

    // Must stay declared above the boxes: members are initialised in order of declaration, and Box
    // binds txtFirmName and txtEmployerName to it while they are being initialised.
    Bindings<Firm> fields;
    // Read by Read_Fields and Save, and meaningful only during entry.
    bool isNew = false;

    TextBox* const txtFirmName = Box("txtFirmName", &Firm::Name, 150);
    TextBox* const txtEmployerName = Box("txtEmployerName", &Firm::EmployerName);
    LogoBox* const imgLogo = new LogoBox("imgLogo");
    Browser* const browser = new Browser;
};
