/*
 * Shows, enters, changes and deletes firms, one at a time. The browser holds the firm IDs and the
 * current place among them; FillFields reads that firm and puts it into the bound boxes and the
 * logo box. Start_New and Start_Edit set isNew before the boxes open, Save gathers them through
 * Read_Fields, and a successful save ends in FillFields, which returns the window to viewing. The
 * logo is not one of the bound members, so FillFields and Read_Fields copy it by hand.
 */
#include "masters/screens/frmFirmDetails.h"

#include "masters/FirmDetails.h"
#include "shell/WorkingFirm.h"

#include <QFileInfo>

frmFirmDetails::frmFirmDetails(Session& session)
    : RecordScreen(session, "Firm Details", "Firm Details", "Save or Cancel the Changes")
{
    auto* fraFirm = Named<QWidget>("fraFirm");
    Column{Frame{fraFirm, Row{Expand{Address_Column(), 6}, Expand{Registration_Column(), 5},
                              Expand{Statement_Column(), 4}}},
           Stretch{}, Row{browser, Stretch{}, cmdNewSave, cmdEditCancel, cmdDelete, cmdClose}}
        .Attach_To(this);
    fraFirm->setMinimumWidth(Width_Of(this, 160));
    // Only the single steps stay visible, and stepping past either end gives a message through the
    // two connections below.
    browser->cmdFirst->hide();
    browser->cmdLast->hide();

    state.Enable_While_Editing({fraFirm});
    state.Enable_While_Viewing({browser});

    // The name turns to capitals as soon as the user leaves the box. Read_Fields does the same
    // again, so the stored name does not depend on this signal having fired.
    connect(txtFirmName, &TextBox::editingFinished, this,
            [this] { txtFirmName->setText(txtFirmName->text().toUpper()); });
    connect(browser, &Browser::Moved, this, &frmFirmDetails::FillFields);
    connect(browser, &Browser::Passed_First, this, [this] { prompts.Inform("First Firm Details."); });
    connect(browser, &Browser::Passed_Last, this, [this] { prompts.Inform("Last Firm Details."); });
}

// Creating and binding happen together, so a box made here takes part in every Show and Read_Into
// of the bindings without further code. Blanks is handed to the binding, and maxLength to the box.
TextBox* frmFirmDetails::Box(const char* name, QString Firm::*member, int maxLength, Blanks blanks)
{
    auto* box = new TextBox(name, maxLength);
    fields.Bind(box, member, blanks);
    return box;
}

// The firm and employer names are members of the class because other methods focus, lock or change
// them. The other boxes are reached only through the bindings.
LayoutItem frmFirmDetails::Address_Column()
{
    TextBox* const txtSTDCode = Box("txtSTDCode", &Firm::STDCode, 8, Blanks::AsTyped);
    txtSTDCode->Allow_Digits_Only();
    return Column{Form{{Bold_Label("Firm Name:"), txtFirmName},
                       {Bold_Label("Employer Name:"), txtEmployerName},
                       {"Description:", Box("txtDescription", &Firm::Description)},
                       {"Address 1:", Box("txtAddress1", &Firm::Address1)},
                       {"Address 2:", Box("txtAddress2", &Firm::Address2)},
                       {"Place && Pin Code:", Box("txtPlacePinCode", &Firm::PlacePinCode)},
                       {"State:", Box("txtState", &Firm::State)},
                       {"Phone No.:", Box("txtPhoneNos", &Firm::PhoneNos, 100, Blanks::AsTyped)},
                       {"STD Code:", txtSTDCode},
                       {"Telegram:", Box("txtTelegram", &Firm::Telegram, 18)},
                       {"Firm Type:", Box("txtFirmType", &Firm::FirmType)},
                       {"Nature of the Business:", Box("txtBusinessNature", &Firm::BusinessNature)},
                       {"Signtory Role:", Box("txtSigntory_Role", &Firm::Signtory_Role)},
                       {"Signtory Name:", Box("txtSigntory_Name", &Firm::Signtory_Name)}},
                  Stretch{}};
}

LayoutItem frmFirmDetails::Registration_Column()
{
    TextBox* const txtLocalOffice = Box("txtLocalOffice", &Firm::LocalOffice, 30);
    txtLocalOffice->setToolTip("Name of Local Office");
    TextBox* const txtProfTaxRegNo = Box("txtProfTaxRegNo", &Firm::ProfTaxRegNo, 28, Blanks::AsTyped);
    txtProfTaxRegNo->setToolTip("Profesional Tax Registration No.");
    return Column{
        Form{{"Estab. Code No.:", Box("txtEstabCodeNo", &Firm::ESTabCodeNo, 23)},
             {"KST No.:", Box("txtKSTNo", &Firm::KSTNo, 18, Blanks::AsTyped)}},
        Group{"Employer Code No.:",
              Form{{"PF:", Box("txtEmployerCodeNo", &Firm::EmployerCodeNo, 23, Blanks::AsTyped)},
                   {"ESI:", Box("txtEmployerCodeNo_ESI", &Firm::EmployerCodeNo_ESI, 23, Blanks::AsTyped)}}},
        Form{{"Local Office:", txtLocalOffice},
             {"Account Group No.:", Box("txtAccGroupNo", &Firm::AccGroupNo, 28)},
             {"PF Remit.-Bank Name:", Box("txtBankName", &Firm::BankName)},
             {"PF Remit.-Bank Place:", Box("txtBankPlace", &Firm::BankPlace)},
             {"Bank A/c Name:", Box("txtBankAccountName", &Firm::BankAccountName)},
             {"Bank A/c No.:", Box("txtBankAccountNo", &Firm::BankAccountNo)},
             {"Prof. Tax Reg. No.:", txtProfTaxRegNo}},
        Stretch{}};
}

LayoutItem frmFirmDetails::Statement_Column()
{
    auto* txtBankStatement_Address = new MemoBox("txtBankStatement_Address", 250);
    fields.Bind(txtBankStatement_Address, &Firm::BankStatement_Address);

    auto* cmdBrowse_Logo = new Button("cmdBrowse_Logo", {}, "Browse");
    cmdBrowse_Logo->setIcon(Icon("open"));
    On_Click(cmdBrowse_Logo, [this] { Guard("Browse_Picture", [this] { Browse_Picture(); }); });
    auto* cmdClear_Logo = new Button("cmdClear_Logo", {}, "Delete");
    cmdClear_Logo->setIcon(Icon("delete"));
    // Only the picture on the window is emptied. The stored logo stays until Save, and Cancel
    // brings it back by reading the firm again.
    On_Click(cmdClear_Logo, [this] { imgLogo->Set_Bytes({}); });

    return Column{
        Group{" Bank Statement Report", Form{{"To:", Box("txtBankStatement_To", &Firm::BankStatement_To)},
                                             {"Address:", txtBankStatement_Address}}},
        Group{" Residential Details",
              Form{{"Address-1:", Box("txtResidential_Address1", &Firm::Residential_Address1)},
                   {"Address-2:", Box("txtResidential_Address2", &Firm::Residential_Address2)},
                   {"Address-3:", Box("txtResidential_Address3", &Firm::Residential_Address3)},
                   {"Phone No.:", Box("txtResidential_PhoneNo", &Firm::Residential_PhoneNo)}}},
        Group{"Logo (used in Salary Slip)",
              Row{imgLogo, Column{cmdBrowse_Logo, cmdClear_Logo, Stretch{}}, Stretch{}}},
        Stretch{}};
}

// The IDs must be in the browser before FillFields asks it for the current one.
void frmFirmDetails::Load()
{
    browser->Set_IDs(Load_Firm_IDs(session.Working_Database()));
    FillFields();
}

// This is the common way back to viewing: Load, Cancel, Save, Delete and each move of the browser
// end here, and whatever was typed is replaced by the stored values.
void frmFirmDetails::FillFields()
{
    // With no firms, or when the read throws, this blank firm is what gets shown. Its ID of 0 then
    // tells Set_View_Mode that there is no record.
    Firm firm;
    if (!browser->Is_Empty())
        Guard("FillFields", [&] { firm = Load_Firm(session.Working_Database(), browser->Current_ID()); });
    fields.Show(firm);
    imgLogo->Set_Bytes(firm.imgLogo);
    Set_View_Mode(firm.ID != 0);
}

// A new firm gets ID 0, and a changed one keeps the ID on which the browser stands. The logo comes
// from its box, so a new firm also takes the logo that Start_New left there.
Firm frmFirmDetails::Read_Fields() const
{
    Firm firm{.ID = isNew ? 0 : browser->Current_ID(), .imgLogo = imgLogo->Bytes()};
    fields.Read_Into(firm);
    // Capitals are applied after Read_Into, which would otherwise overwrite them with the text as
    // typed.
    firm.Name = firm.Name.toUpper();
    firm.PlacePinCode = firm.PlacePinCode.toUpper();
    return firm;
}

void frmFirmDetails::Start_New()
{
    // The logo stays: the firms of one owner often share it.
    fields.Show({});
    isNew = true;
    // Start_Edit may have locked the name earlier, so it has to be unlocked here.
    txtFirmName->setReadOnly(false);
    Set_Edit_Mode(txtFirmName);
}

// The name of an existing firm cannot be changed: its box is read-only, though it still takes the
// focus.
void frmFirmDetails::Start_Edit()
{
    isNew = false;
    txtFirmName->setReadOnly(true);
    Set_Edit_Mode(txtFirmName);
}

void frmFirmDetails::Browse_Picture()
{
    const QString path =
        prompts.Choose_File_To_Open({.title = "Open File", .filter = "Picture Files(*.jpg)|*.jpg|"});
    // An empty path means that no file was chosen, and the present logo stays.
    if (path.isEmpty())
        return;
    // The size is checked before the file is loaded, so a refused picture leaves the old one in
    // place. A file of exactly maxLogoBytes is accepted.
    if (QFileInfo(path).size() > maxLogoBytes)
        prompts.Error("Maximum file size is 300KB.");
    else
        imgLogo->Load_File(path);
}

void frmFirmDetails::Save()
{
    const Firm typed = Read_Fields();
    // The values go back into the boxes first, so that the user confirms the text as it will be
    // stored, for example with the place in capitals.
    fields.Show(typed);
    if (typed.EmployerName.isEmpty()) {
        Refuse("Employer Name should not be Empty.", txtEmployerName);
        return;
    }
    if (!prompts.Confirm("Save Firm Details ?"))
        return;
    // When Save_Firm throws, the rest is skipped: the browser gains no ID, and the typed values
    // stay on the window for another try.
    Guard("SaveFields", [&] {
        const int id = Save_Firm(session, typed);
        if (isNew)
            browser->Append(id);
        FillFields();
    });
}

// Two conditions block a deletion before the user is asked: the last firm must remain, and a firm
// with employees cannot go.
void frmFirmDetails::Delete()
{
    if (browser->Count() == 1) {
        prompts.Error("You have only one Firm, So can't delete it.");
    } else if (Has_Employees(session.Working_Database(), browser->Current_ID())) {
        prompts.Error("Some Employee's belongs to this Firm.\rSo you can't delete this Firm");
    } else if (prompts.Confirm("Delete FirmDetails?")) {
        Delete_Firm(session, browser->Current_ID());
        // The ID leaves the browser only after the firm is deleted, because Delete_Firm needs
        // Current_ID and a failed deletion must leave the list as it was. FillFields then shows
        // the firm on which the browser stands.
        browser->Remove_Current();
        FillFields();
    }
}
