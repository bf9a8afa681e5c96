/*
 * Works the user and general settings forms through their buttons and checks what reaches the
 * database and the session. Answers to questions and file choosers are queued before the click
 * that asks for them. The tests follow a user from creation to deletion, a settings save that
 * fails and is then repeated, and the choice of a viewer program.
 */
#include "shell/Login.h"
#include "shell/Users.h"
#include "shell/screens/frmGeneralOptions.h"
#include "shell/screens/frmUserProfile.h"
#include "support/FileContent.h"
#include "support/ScreenTest.h"

using AdministrationTest = ScreenTest;

TEST_F(AdministrationTest, ANewUserLogsInAndKeepsHerPasswordUntilItIsRetyped)
{
    auto& form = Open<frmUserProfile>();
    EXPECT_FALSE(Find(form, "cmdDelete").isEnabled());
    // The same button begins a new user and later saves it, so the clicks that follow are attempts
    // to save.
    Click(form, "cmdNewSave");
    // This name is taken although no user has been added yet.
    Type(form, "txtUserName", "ADMINISTRATOR");
    prompts.Expect("User Name already Exist");
    Click(form, "cmdNewSave");
    // The apostrophes here and in the password would break a statement put together from plain
    // text.
    Type(form, "txtUserName", "mary d'souza");
    Type(form, "txtPassword", "It's");
    prompts.Expect("Retyped password does not match\r\nTry again");
    Click(form, "cmdNewSave");
    Type(form, "txtPWVerify", "It's");
    prompts.Answer_Yes("Save Changes?");
    Click(form, "cmdNewSave");
    // Joining both fields shows two things at once: the name was capitalised and the password box
    // was emptied after the save.
    EXPECT_EQ(Text_Of(form, "txtUserName") + Text_Of(form, "txtPassword"), "Mary D'souza");

    Click(form, "cmdEditCancel");
    // Only a right is changed and the password box stays blank. The save must take that as
    // unchanged, so the login below still needs the old password.
    Click(form, "chkReports");
    prompts.Answer_Yes("Save Changes?");
    Click(form, "cmdNewSave");
    EXPECT_TRUE(Load_User(Db(), 1).rights.Reports);
    EXPECT_FALSE(Load_User(Db(), 1).Password.contains("It's"));
    // The name may be typed in any case, but the password may not.
    EXPECT_EQ(Log_In(session, "MARY D'SOUZA", "it's"), LoginResult::WrongPassword);
    EXPECT_EQ(Log_In(session, "MARY D'SOUZA", "It's"), LoginResult::Accepted);

    prompts.Expect("Last User");
    Click(form, "cmdNext");
    prompts.Answer_Yes("Delete this User ?");
    Click(form, "cmdDelete");
    EXPECT_THAT(Load_User_Codes(Db()), ElementsAre(-1));
}

TEST_F(AdministrationTest, OptionsChangeOnlyOnceTheyAreStored)
{
    auto& form = Open<frmGeneralOptions>();
    // An empty answer stands for a cancelled chooser. It must leave the path alone, as the third
    // choice does with the folder picked just before.
    prompts.Choose("");
    Click(form, "cmdBrowse(0)");
    prompts.Choose("/mnt/o'copies");
    Click(form, "cmdPath_DropboxFolder");
    prompts.Choose("");
    Click(form, "cmdPath_DropboxFolder");

    Fail_On("GeneralSettings");
    prompts.Answer_Yes("Save General Settings?");
    prompts.Expect("General Settings: Error in Update_General_Settings()...");
    Click(form, "cmdUpdate");
    // The session keeps its old value while the save has failed; the form keeps the new one, so it
    // need not be chosen again.
    EXPECT_EQ(session.general.gsPath_Dropbox_Folder, "");

    // The arranged failure does not outlast the closed connection. The repeated save opens the
    // database again, succeeds and closes the form.
    session.Close_Databases();
    prompts.Answer_Yes("Save General Settings?");
    Click(form, "cmdUpdate");
    EXPECT_THAT(workspace.Forms(), IsEmpty());
    EXPECT_EQ(Set_General_Settings(Db()).gsPath_Dropbox_Folder, "/mnt/o'copies");
    EXPECT_EQ(session.general.gsPath_Picture, GeneralSettings::defaultPictureViewer);
}

TEST_F(AdministrationTest, OnlyAProgramCanBecomeAViewer)
{
    const QString viewer = folder.filePath("viewer");
    Put_Content(viewer, "#!/bin/sh\n");
    // The owner's execute bit makes this file a program. A folder normally carries that bit too,
    // so the bit alone cannot decide.
    QFile::setPermissions(viewer, QFile::permissions(viewer) | QFile::ExeOwner);
    ASSERT_TRUE(QFile::link(viewer, folder.filePath("pdf-viewer")));
    Put_Content(folder.filePath("letter.pdf"), "%PDF");
    auto& form = Open<frmGeneralOptions>();
    // A document or a folder is refused, and the program chosen before stays.
    QString kept;
    // A program comes first so that the refusals have an earlier choice to preserve. The link is
    // accepted last, and its own path is stored, not that of its target.
    for (const auto& [choice, isProgram] : {std::pair("viewer", true), std::pair("letter.pdf", false),
                                            std::pair("Data", false), std::pair("pdf-viewer", true)}) {
        const QString path = folder.filePath(choice);
        prompts.Choose(path);
        if (isProgram)
            kept = path;
        else
            prompts.Expect(path + "\r\nis not a program...");
        Click(form, "cmdBrowse(2)");
        EXPECT_TRUE(prompts.lastFileRequest.programsOnly);
        EXPECT_EQ(Text_Of(form, "lblPath(2)"), kept) << choice;
    }
    prompts.Answer_Yes("Save General Settings?");
    Click(form, "cmdUpdate");
    EXPECT_EQ(session.general.gsPath_PDF, folder.filePath("pdf-viewer"));
}
