/*
 * Checks how firms are entered, edited, paged through and deleted, and which files and bytes a
 * logo may come from. The form tests click and type by widget name, then read the result back from
 * the database. Messages and answers are queued in prompts before the click that raises them.
 * cmdNewSave opens an entry on one click and saves it on the next, so its meaning depends on the
 * steps before it. The last two tests drive a LogoBox without the form.
 */
#include "masters/FirmDetails.h"
#include "core/Lookups.h"
#include "masters/screens/LogoBox.h"
#include "masters/screens/frmFirmDetails.h"
#include "platform/report/ReportLimits.h"
#include "support/FileContent.h"
#include "support/PlainPng.h"
#include "support/ScreenTest.h"

#include <QBuffer>

#include <sys/stat.h>

class FirmDetailsTest : public ScreenTest {
protected:
    static QByteArray Jpeg(QColor colour)
    {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(colour);
        QBuffer buffer;
        picture.save(&buffer, "JPG");
        return buffer.data();
    }

    // Overwrites the same logo.jpg on each call, and closes it before the click so that the form
    // reads the full content. A refusal, when given, is the message that this click must raise.
    void Browse_To(QWidget& form, const QByteArray& content, const QString& refusal = {})
    {
        QFile file(folder.filePath("logo.jpg"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        prompts.Choose(file.fileName());
        if (!refusal.isEmpty())
            prompts.Expect(refusal);
        Click(form, "cmdBrowse_Logo");
    }

    void Save(QWidget& form)
    {
        prompts.Answer_Yes("Save Firm Details ?");
        Click(form, "cmdNewSave");
    }
};

TEST_F(FirmDetailsTest, EntersTheFirstFirmWhoseNameThenStays)
{
    auto& form = Open<frmFirmDetails>();
    EXPECT_EQ(Text_Of(form, "lblRecPosition"), "");
    for (const char* button : {"cmdNext", "cmdEditCancel", "cmdDelete"})
        EXPECT_FALSE(Find(form, button).isEnabled()) << button;

    Click(form, "cmdNewSave");
    Type(form, "txtFirmName", " Rao & Sons ");
    Press(form, Qt::Key_Return);
    EXPECT_EQ(Focused(form), "txtEmployerName");
    // The box shows capitals at once but keeps the outer spaces; they go only on saving, as the
    // stored "RAO & SONS" shows below.
    EXPECT_EQ(Text_Of(form, "txtFirmName"), " RAO & SONS ");
    // Two spaces must count as an empty name, so the save is refused and the focus returns to this
    // box.
    Type(form, "txtEmployerName", "  ");
    Type(form, "txtPlacePinCode", " udupi 576101");
    // The hyphen and the x are dropped, which leaves 0820; the leading zero must survive, so the
    // code is compared as text.
    Type(form, "txtSTDCode", "08-2x0");
    prompts.Expect("Employer Name should not be Empty.");
    Click(form, "cmdNewSave");
    EXPECT_EQ(Focused(form), "txtEmployerName");
    prompts.Expect("Save or Cancel the Changes");
    EXPECT_FALSE(form.close());
    Type(form, "txtEmployerName", "K. Rao");
    Save(form);

    EXPECT_EQ(Get_Firm_Name(Db(), 1), "RAO & SONS");
    EXPECT_EQ(Load_Firm(Db(), 1).PlacePinCode, "UDUPI 576101");
    EXPECT_EQ(Load_Firm(Db(), 1).STDCode, "0820");
    EXPECT_EQ(Text_Of(form, "lblRecPosition"), "1/1");
    EXPECT_EQ(session.giFirmCount, 1);

    // Now an existing firm is edited: the name typed over it must not reach the database, while
    // the state typed beside it must.
    Click(form, "cmdEditCancel");
    Type(form, "txtFirmName", "OTHER");
    Type(form, "txtState", "Karnataka");
    Save(form);
    EXPECT_EQ(Get_Firm_Name(Db(), 1), "RAO & SONS");
    EXPECT_EQ(Load_Firm(Db(), 1).State, "Karnataka");
}

TEST_F(FirmDetailsTest, EachFirmKeepsItsOwnLogo)
{
    const QByteArray red = Jpeg(Qt::red);
    // Zero bytes after the end of a JPEG do not stop it from being decoded, so this is still a
    // picture, of exactly the permitted size. One more byte makes it too large.
    const QByteArray largest = Jpeg(Qt::blue).leftJustified(maxLogoBytes, '\0');
    Save_Firm(session, {.Name = "A", .EmployerName = "a", .imgLogo = red});
    Save_Firm(session, {.Name = "B", .EmployerName = "b"});
    auto& form = Open<frmFirmDetails>();
    Click(form, "cmdNext");
    Click(form, "cmdEditCancel");
    Browse_To(form, largest);
    Browse_To(form, largest + "x", "Maximum file size is 300KB.");
    // Neither refusal may disturb the logo accepted before it: what is saved next is still the
    // largest one.
    Browse_To(form, "no picture", "Firm Details: Error in Browse_Picture()...");
    Save(form);
    EXPECT_TRUE(Load_Firm(Db(), 2).imgLogo == largest);

    Click(form, "cmdEditCancel");
    Click(form, "cmdClear_Logo");
    Save(form);
    EXPECT_FALSE(Load_Firm(Db(), 2).IsLogo);

    // Firm 1 is saved without touching its logo, just after firm 2 lost its own. A form that
    // carried the cleared logo along while paging would wipe the red one here.
    Click(form, "cmdPrevious");
    Click(form, "cmdEditCancel");
    Save(form);
    EXPECT_TRUE(Load_Firm(Db(), 1).imgLogo == red);
}

TEST_F(FirmDetailsTest, DeletesOnlyAFirmWithoutEmployeesAndLeavesNothingToInherit)
{
    const QStringList owned{"MonthlyRecord",  "MonthlyProfTax",      "Settings_Commission",
                            "Settings_Units", "Settings_Data_Files", "Settings_Agent_BagSale"};
    Add_Firm("EMPTY");
    Add_Firm("STAFFED");
    // This employee belongs to firm 2, and having a DOR does not release the firm: the delete is
    // still refused below.
    Add_Employee({.Name = "Gone", .DOR = QDate(2024, 5, 1)});
    // The session works in the firm about to be deleted, so that the delete has to move it on to
    // firm 2.
    session.glFirmID = 1;
    for (const QString& table : owned)
        Db().Execute("INSERT INTO " + table + " (FirmID) VALUES (1), (2)");

    auto& form = Open<frmFirmDetails>();
    Click(form, "cmdNext");
    prompts.Expect("Last Firm Details.");
    Click(form, "cmdNext");
    prompts.Expect("Some Employee's belongs to this Firm.\rSo you can't delete this Firm");
    Click(form, "cmdDelete");
    Click(form, "cmdPrevious");
    prompts.Expect("First Firm Details.");
    Click(form, "cmdPrevious");
    prompts.Answer_Yes("Delete FirmDetails?");
    Click(form, "cmdDelete");

    EXPECT_EQ(Text_Of(form, "txtFirmName"), "STAFFED");
    EXPECT_EQ(session.glFirmID, 2);
    EXPECT_EQ(session.giFirmCount, 1);
    for (const QString& table : owned)
        EXPECT_THAT(Db().Values<int>("SELECT FirmID FROM " + table), ElementsAre(2)) << qPrintable(table);
    // Firm 2 now has two reasons to stay, its employee and being the last one. The message
    // expected is the one about the last firm, so that check has to come first.
    prompts.Expect("You have only one Firm, So can't delete it.");
    Click(form, "cmdDelete");
}

TEST_F(FirmDetailsTest, AFailedDeleteKeepsTheFirm)
{
    Add_Firm("A");
    Add_Firm("B");
    // Gives the failing DELETE a row to act on. Both firms must still be listed after the throw,
    // whatever the delete had done by then.
    Db().Execute("INSERT INTO Settings_Units (FirmID) VALUES (1)");
    Fail_On("Settings_Units", "DELETE");
    EXPECT_THROW(Delete_Firm(session, 1), Failure);
    EXPECT_THAT(Load_Firm_IDs(Db()), ElementsAre(1, 2));
}

// A logo longer than a report's value would stop every report with a letterhead; a pipe would never end.
TEST_F(FirmDetailsTest, ALogoIsReadOnlyFromAFileThatAReportCanPrint)
{
    constexpr int longest = ReportLimits{}.valueBytes;
    const QString large = folder.filePath("large.jpg");
    const QString pipe = folder.filePath("pipe.jpg");
    // Opening a pipe for reading waits for a writer, and none comes here, so a box that opened it
    // before checking its kind would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    Put_Content(large, Jpeg(Qt::red).leftJustified(longest + 1, '\0'));
    LogoBox box("imgLogo");
    const std::pair<QString, QString> cases[]{
        {large, QString(" holds more than %1 bytes.").arg(longest)},
        {pipe, " is not a file."},
    };
    for (const auto& [path, refusal] : cases)
        EXPECT_THAT([&] { box.Load_File(path); },
                    testing::ThrowsMessage<Failure>(testing::StrEq((path + refusal).toStdString())));
    EXPECT_TRUE(box.Bytes().isEmpty());

    // The same file, one byte shorter, is exactly at the limit and must load.
    Put_Content(large, Jpeg(Qt::red).leftJustified(longest, '\0'));
    box.Load_File(large);
    EXPECT_EQ(box.Bytes().size(), longest);
}

// A logo was decoded whole: one of more than 33 million pixels, too large for that, was refused unexplained
// and never printed, while one that states too many pixels is now refused before it is decoded. A data file
// may hold any bytes as a logo: they show as an empty box.
TEST_F(FirmDetailsTest, ALogoIsDecodedToItsBoxAndRefusedWhenItHasMorePixelsThanAnyCameraTakes)
{
    const QString large = folder.filePath("large.png");
    // 36 million pixels, just above the old limit of 33 million.
    Put_Content(large, Plain_Png({6000, 6000}, Qt::darkCyan));
    LogoBox box("imgLogo");
    box.Load_File(large);
    EXPECT_EQ(box.Bytes(), Content_Of(large));
    // The pixmap is held at the size of the box in device pixels, while Bytes() still returns the
    // file unchanged.
    EXPECT_EQ(box.pixmap().size(), box.size() * box.devicePixelRatio());
    EXPECT_EQ(box.pixmap().toImage().pixel(4, 4), QColor(Qt::darkCyan).rgb());

    const QByteArray huge = Plain_Png({20'000, 20'000});
    const QString path = folder.filePath("huge.png");
    Put_Content(path, huge);
    EXPECT_THAT(
        [&] { box.Load_File(path); },
        testing::ThrowsMessage<Failure>(testing::StrEq(
            (path + " is a picture of 20000 x 20000 pixels, more than any camera takes.").toStdString())));
    // A refused file leaves the earlier logo in place.
    EXPECT_EQ(box.Bytes(), Content_Of(large));
    // Set_Bytes takes the same 400 million pixels without throwing: the bytes are kept as given
    // and just the picture is missing.
    box.Set_Bytes(huge);
    EXPECT_EQ(box.Bytes(), huge);
    EXPECT_TRUE(box.pixmap().isNull());
}
