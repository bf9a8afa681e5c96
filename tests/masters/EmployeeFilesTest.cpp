/*
 * Exercises the files that belong to an employee, the photo and the attachments, through both
 * Save_Employee and the employee window. A save swaps files on disk and changes rows in the
 * database, so the tests look at both after success, failure and a simulated crash. The content of
 * a stored file tells which source it came from. Some inputs that could hang the program or use
 * too much time or memory are tried in a child process.
 */
#include "masters/EmployeeRecord.h"
#include "masters/screens/EmployeePhotoBox.h"
#include "masters/screens/frmEmployeeDetails.h"
#include "platform/sql/Transaction.h"
#include "platform/values/Files.h"
#include "support/FileContent.h"
#include "support/InChild.h"
#include "support/MadeJpeg.h"
#include "support/PlainPng.h"
#include "support/ScreenTest.h"

#include <QDirIterator>

#include <sys/stat.h>

namespace {

constexpr int browseColumn = 0;
constexpr int nameColumn = 2;
constexpr int openColumn = 3;

} // namespace

/// Employee 1, with a photo and three attachments.
class EmployeeFilesTest : public ScreenTest {
protected:
    // The employee has to be saved first, since attachments and photo are added to the loaded
    // record 1 and put in place by a second save.
    EmployeeFilesTest()
    {
        Add_Firm();
        Add_Employee({.Name = "Asha", .Age = "30", .Designation = "Clerk"});
        EmployeeRecord record = Load_Employee(session, 1);
        for (const char* name : {"a.pdf", "b.doc", "c.jpg"})
            record.attachments.push_back({.name = name, .file = Source(name)});
        record.photoPath = Source("face");
        Save_Employee(session, record, SaveAs::Change);
    }

    /// A file that holds its own name.
    QString Source(const QString& name)
    {
        Put_Content(folder.filePath(name), name.toUtf8());
        return folder.filePath(name);
    }

    // Gives one entry per file, as path=content, with the path relative to its top folder. The
    // iterator promises no order, hence the sort; 1.jpg comes before 1/1_1.pdf because a full stop
    // sorts before a slash.
    QStringList Stored_Files()
    {
        QStringList files;
        for (const char* top : {"Attachments", "Photos"}) {
            for (QDirIterator it(folder.filePath(top), QDir::Files, QDirIterator::Subdirectories);
                 it.hasNext();) {
                const QString path = it.next();
                files << QDir(folder.filePath(top)).relativeFilePath(path) + u'=' + Content_Of(path);
            }
        }
        files.sort();
        return files;
    }

    /// Without the first attachment, and with another photo.
    EmployeeRecord Changed_Record()
    {
        EmployeeRecord record = Load_Employee(session, 1);
        record.employee.Name = "Changed";
        // With a.pdf gone the other two move up a number, so a save has to rename files as well as
        // drop one.
        record.attachments.erase(record.attachments.begin());
        record.photoPath = Source("new face");
        return record;
    }

    void Save(QWidget& form)
    {
        prompts.Answer_Yes("Do you want to Save Employee details?");
        Click(form, "cmdNewSave");
    }

    const QStringList original{"1.jpg=face", "1/1_1.pdf=a.pdf", "1/1_2.doc=b.doc", "1/1_3.jpg=c.jpg"};
};

TEST_F(EmployeeFilesTest, ASaveRenumbersTheFilesAndASecondOneKeepsThem)
{
    auto& form = Open<frmEmployeeDetails>();
    Click(form, "cmdEditCancel");
    // On a filled row this click takes the attachment out. Row 1 is b.doc; c.jpg moves up into its
    // place, so row 2 is then the empty one that a new file is picked for.
    Click_Cell(form, "sprAttach", 1, browseColumn);
    prompts.Choose(Source("Asha's scan.png"));
    Click_Cell(form, "sprAttach", 2, browseColumn);
    EXPECT_THAT(Column_Of(form, "sprAttach", nameColumn), ElementsAre("a.pdf", "c.jpg", "Asha's scan", ""));
    Save(form);
    // Now the attachments are the stored files themselves, and saving them again must not lose or
    // renumber any.
    Click(form, "cmdEditCancel");
    Save(form);

    EXPECT_THAT(Column_Of(form, "sprAttach", nameColumn), ElementsAre("a.pdf", "c.jpg", "Ashas scan"));
    EXPECT_THAT(Stored_Files(),
                ElementsAre("1.jpg=face", "1/1_1.pdf=a.pdf", "1/1_2.jpg=c.jpg", "1/1_3.png=Asha's scan.png"));
}

TEST_F(EmployeeFilesTest, AFailureAtAnyStepLeavesRowsAndFilesAsTheyWere)
{
    // Each entry spoils one part of a valid save. The last one changes the database and has to
    // stay last, because its trigger remains for every later save.
    const std::function<void(EmployeeRecord&)> faults[] = {
        [&](EmployeeRecord& record) { record.attachments.push_back({.file = folder.filePath("gone.pdf")}); },
        [&](EmployeeRecord& record) {
            // Claims to be stored already, but its path climbs out of the folder of attachments.
            record.attachments.push_back({.file = "../../a.pdf", .isStored = true});
        },
        [&](EmployeeRecord& record) { record.allowances.push_back({.isAssigned = true, .allowanceID = 9}); },
        [&](EmployeeRecord& record) { record.photoPath = folder.filePath("gone.jpg"); },
        [&](EmployeeRecord&) {
            // A deferred constraint fails the commit itself, when the files have already been swapped.
            Db().Execute("PRAGMA foreign_keys = ON");
            Db().Execute("CREATE TABLE Trap (ID INTEGER PRIMARY KEY, "
                         "Parent REFERENCES Trap DEFERRABLE INITIALLY DEFERRED)");
            Db().Execute("CREATE TRIGGER Spring AFTER UPDATE ON Employees "
                         "BEGIN INSERT INTO Trap VALUES (1, 2); END");
        },
    };
    for (const auto& fault : faults) {
        EmployeeRecord record = Changed_Record();
        fault(record);
        EXPECT_THROW(Save_Employee(session, record, SaveAs::Change), Failure);
        EXPECT_EQ(Stored_Files(), original);
        EXPECT_EQ(Load_Employee(session, 1).employee.Name, "Asha");
        EXPECT_EQ(Load_Attachments(Db(), 1).size(), 3U);
    }
}

TEST_F(EmployeeFilesTest, AfterACrashTheRowsDecideWhichFilesStay)
{
    // Does the file steps of a save by hand, stops before or after the commit, and gives the
    // number of attachments that the next load finds.
    const auto crash = [&](bool afterCommit) {
        const EmployeeRecord record = Changed_Record();
        const EmployeeFiles files(session, 1);
        const QString snapshot = folder.filePath("crash");
        {
            // Declared before the transaction and so destroyed after it: the rows are settled
            // before this destructor turns to the files.
            FileSwap swap(files.Swap_Scope());
            Transaction transaction(Db());
            files.SaveFields_Attachments(record.attachments, swap);
            files.Save_Photo(record.photoPath, swap);
            swap.Swap_In();
            if (afterCommit)
                transaction.Commit();
            // Out of the reach of the destructor, which a crash would not run.
            Replace_File(folder.filePath("Attachments"), snapshot + "1");
            Replace_File(folder.filePath("Photos"), snapshot + "2");
        }
        // Puts both folders back as the crash left them, with the swap unfinished; the load that
        // follows has to sort them out by the rows.
        Replace_File(snapshot + "1", folder.filePath("Attachments"));
        Replace_File(snapshot + "2", folder.filePath("Photos"));
        return Load_Employee(session, 1).attachments.size();
    };
    EXPECT_EQ(crash(false), 3U);
    EXPECT_EQ(Stored_Files(), original);
    // This run needs the original files that the first one restored. The committed rows have lost
    // a.pdf, so b.doc goes from 1_2 to 1_1 and c.jpg from 1_3 to 1_2.
    EXPECT_EQ(crash(true), 2U);
    EXPECT_THAT(Stored_Files(), ElementsAre("1.jpg=new face", "1/1_1.doc=b.doc", "1/1_2.jpg=c.jpg"));
}

TEST_F(EmployeeFilesTest, OpensEachFileWithItsProgramOrOffersACopy)
{
    const QString stored = folder.filePath("Attachments/1/");
    auto& form = Open<frmEmployeeDetails>();
    prompts.Expect("Only 'OPEN' is possible in View mode.");
    Click_Cell(form, "sprAttach", 0, browseColumn);
    prompts.Expect("PDF Application File is Missing/not set...");
    Click_Cell(form, "sprAttach", 0, openColumn);
    // A restored backup brings its maker's settings: a path may name any file, which is not a program.
    session.general.gsPath_PDF = Source("pdf reader");
    prompts.Expect("PDF Application File is Missing/not set...");
    Click_Cell(form, "sprAttach", 0, openColumn);
    // With the right to execute, the same path counts as a program. It is started with the stored
    // PDF as its argument, while the .doc and the .jpg are opened without a program from the
    // settings.
    QFile::setPermissions(session.general.gsPath_PDF, QFile::ReadOwner | QFile::ExeOwner);
    for (int row = 0; row < 3; ++row)
        Click_Cell(form, "sprAttach", row, openColumn);
    EXPECT_THAT(launcher.started, ElementsAre(QStringList{session.general.gsPath_PDF, stored + "1_1.pdf"}));
    EXPECT_THAT(launcher.opened, ElementsAre(stored + "1_2.doc", stored + "1_3.jpg"));
    // The stored copy is write-protected by the time another program gets it, so that an edit
    // there does not simply overwrite it.
    EXPECT_FALSE(QFile::permissions(stored + "1_2.doc") & QFile::WriteOwner);
    launcher.succeeds = false;
    prompts.Expect("Error while File Opening\rError 0 : No program could open " + stored + "1_2.doc.");
    Click_Cell(form, "sprAttach", 1, openColumn);
    launcher.succeeds = true;

    Click(form, "cmdEditCancel");
    prompts.Expect("File path should not be empty.\r\nBrowse any one file.");
    Click_Cell(form, "sprAttach", 3, openColumn);
    const QString pipe = folder.filePath("pipe.pdf");
    // Opening a pipe to read waits for a writer that never comes, so the refusal must rest on the
    // kind of file, before any reading.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& notAFile : {pipe, folder.path()}) {
        prompts.Choose(notAFile);
        prompts.Expect("Employee Details: Error in Browse_Attachment().\r\nDescription: " + notAFile +
                       " is not a file.(0)");
        Click_Cell(form, "sprAttach", 3, browseColumn);
    }
    EXPECT_EQ(Column_Of(form, "sprAttach", nameColumn).size(), 4);
    // The ending do is not doc: it has no program, and opening it offers a copy instead.
    prompts.Choose(Source("notes.do"));
    Click_Cell(form, "sprAttach", 3, browseColumn);
    const auto download = [&](const QString& target) {
        prompts.Expect("There is no supporting application...");
        prompts.Choose(target);
    };
    // The target exists already and holds copy.do, so the question comes and the content changes
    // to notes.do.
    download(Source("copy.do"));
    prompts.Answer_Yes("Data file already exists! overwrite?");
    Click_Cell(form, "sprAttach", 3, openColumn);
    EXPECT_EQ(Content_Of(folder.filePath("copy.do")), "notes.do");
    // The dots belong to a date in the name. The part after the last one is not taken for an
    // ending, and .do is added to the target.
    Type_Cell(form, "sprAttach", 3, nameColumn, "Offer 1.4.2024");
    download(folder.filePath("Offer 1.4.2024"));
    Click_Cell(form, "sprAttach", 3, openColumn);
    EXPECT_EQ(Content_Of(folder.filePath("Offer 1.4.2024.do")), "notes.do");
    download(folder.filePath("nowhere/copy.do"));
    prompts.Expect("Employee Details: Error in Download_Attachment()...");
    Click_Cell(form, "sprAttach", 3, openColumn);
}

TEST_F(EmployeeFilesTest, APhotoIsKnownByItsContentAndChangesOnlyWithASave)
{
    const QString bitmap = folder.filePath("portrait.gif");
    QImage picture(30, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(bitmap, "BMP"));
    // A bitmap under a .gif name, padded with zero bytes to exactly largestPhoto: neither the
    // wrong name nor the full size may keep it out.
    Put_Content(bitmap, Content_Of(bitmap).leftJustified(largestPhoto, '\0'));
    const QString large = folder.filePath("large.jpg");
    QFile sparse(large);
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize(largestPhoto + 1));
    sparse.close();
    auto& form = Open<frmEmployeeDetails>();
    Click(form, "cmdEditCancel");
    prompts.Choose(bitmap);
    Click(form, "cmdBrowse_Personal");
    prompts.Choose(Source("text.jpg"));
    prompts.Expect("Employee Details: Error in Browse_Photo()...");
    Click(form, "cmdBrowse_Personal");
    const QString pipe = folder.filePath("pipe.jpg");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    prompts.Choose(pipe);
    prompts.Expect("Employee Details: Error in Browse_Photo().\r\nDescription: " + pipe +
                   " is not a file.(0)");
    Click(form, "cmdBrowse_Personal");
    prompts.Choose(large);
    prompts.Expect(QString("Employee Details: Error in Browse_Photo().\r\nDescription: %1 holds more than %2 "
                           "bytes.(0)")
                       .arg(large)
                       .arg(largestPhoto));
    Click(form, "cmdBrowse_Personal");
    // The refused files have left the bitmap chosen. It is saved byte for byte as Photos/1.jpg,
    // whatever its real format.
    Save(form);
    EXPECT_EQ(Content_Of(folder.filePath("Photos/1.jpg")), Content_Of(bitmap));
    prompts.Expect_Modal("frmPhotoZoom", [](QWidget& zoom) { Press(zoom, Qt::Key_Escape); });
    Click(form, "cmdEnlarge_Family");
    Activate(workspace);

    // Cancel goes first, since the save that follows leaves no photo to keep.
    for (const bool saves : {false, true}) {
        Click(form, "cmdEditCancel");
        Click(form, "cmdClear_Personal");
        saves ? Save(form) : Click(form, "cmdEditCancel");
        EXPECT_EQ(QFile::exists(folder.filePath("Photos/1.jpg")), !saves);
        EXPECT_EQ(Load_Employee(session, 1).employee.IsPhoto, !saves);
    }
}

// The journal of a save that was cut short is read when the employee is next loaded: a pipe there would
// keep the window from ever opening.
TEST_F(EmployeeFilesTest, AJournalThatIsNoFileIsRefusedUnread)
{
    const QString journal = session.gsAttachmentsPath + "/1.saving";
    ASSERT_EQ(::mkfifo(QFile::encodeName(journal).constData(), 0600), 0);
    using namespace std::chrono_literals;
    // A blocked read would last for ever; in a child with a limit of five seconds it ends as a
    // failure here.
    const ChildOutcome loaded = Run_In_Child(5s, [&] {
        static_cast<void>(Load_Employee(session, 1));
        return QString("loaded");
    });
    EXPECT_EQ(loaded.end, ChildOutcome::Threw);
    EXPECT_EQ(loaded.text, journal + " is not a file.");
}

// A PNG of 60,000 x 60,000 pixels holds 10.8 MB, and decoding it took 40 s at Browse, and as long again each
// time the saved photo was shown or zoomed. A phone camera's largest photo, of 200 million pixels, is taken.
TEST_F(EmployeeFilesTest, APictureOfMorePixelsThanAnyCameraIsRefusedBeforeItIsDecoded)
{
    const QString huge = folder.filePath("huge.png");
    Put_Content(huge, Plain_Png({60'000, 60'000}));
    const QString tooMany = " is a picture of 60000 x 60000 pixels, more than any camera takes.(0)";
    using namespace std::chrono_literals;
    const ChildOutcome browsed = Run_In_Child(10s, [&] {
        auto& form = Open<frmEmployeeDetails>();
        Click(form, "cmdEditCancel");
        prompts.Choose(huge);
        prompts.Expect("Employee Details: Error in Browse_Photo().\r\nDescription: " + huge + tooMany);
        Click(form, "cmdBrowse_Personal");
        Save(form);
        return Content_Of(folder.filePath("Photos/1.jpg"));
    });
    EXPECT_EQ(browsed.end, ChildOutcome::Returned) << browsed.text.toStdString();
    EXPECT_EQ(browsed.text, "face");

    const QString stored = folder.filePath("Photos/1.jpg");
    // Puts the picture past the check at Browse, straight into the store. The window must still
    // open and show the rest of the employee.
    Put_Content(stored, Content_Of(huge));
    const ChildOutcome shown = Run_In_Child(10s, [&] {
        auto& form = Open<frmEmployeeDetails>();
        prompts.Expect("Employee Details: Error in cmdEnlarge_Family_Click().\r\nDescription: " + stored +
                       tooMany);
        Click(form, "cmdEnlarge_Family");
        return Text_Of(form, "imgPhoto") + '|' + Text_Of(form, "txtName");
    });
    EXPECT_EQ(shown.end, ChildOutcome::Returned) << shown.text.toStdString();
    EXPECT_EQ(shown.text, "Invalid picture|Asha");

    const QString phone = folder.filePath("phone.png");
    // 16,320 x 12,240 is 199,756,800 pixels, just under the 200 million that have to be taken.
    Put_Content(phone, Plain_Png({16'320, 12'240}, Qt::darkCyan));
    auto& form = Open<frmEmployeeDetails>();
    Click(form, "cmdEditCancel");
    prompts.Choose(phone);
    Click(form, "cmdBrowse_Personal");
    // A pixel inside the preview has the colour of the source, so the picture was really decoded.
    // The file saved below is the original, byte for byte.
    EXPECT_EQ(Find<QLabel>(form, "imgPhoto").pixmap().toImage().pixel(60, 60), QColor(Qt::darkCyan).rgb());
    Save(form);
    EXPECT_EQ(Content_Of(stored), Content_Of(phone));
}

// A progressive JPEG is held whole while it is decoded, some six bytes a pixel, however small it is shown:
// one of 16,000 x 16,000 pixels took 1.5 GiB at Browse. Phones and cameras write plain ones, and a
// progressive picture of 44 million pixels is still shown, within some 300 MiB.
TEST_F(EmployeeFilesTest, AProgressiveJpegIsRefusedWhenDecodingItWouldHoldTooMuch)
{
    const QString path = folder.filePath("progressive.jpg");
#ifdef __SANITIZE_ADDRESS__
    constexpr qint64 mostMiB = 400; // The sanitizer's own bookkeeping of 256 MiB held.
#else
    constexpr qint64 mostMiB = 300;
#endif
    const auto browse = [&](QSize size, bool isRefused) {
        Put_Content(path, Progressive_Jpeg(size));
        using namespace std::chrono_literals;
        // Peak memory belongs to a process, so each picture is measured in one of its own.
        const Measured browsed = Measure_In_Child(20s, [&] {
            auto& form = Open<frmEmployeeDetails>();
            Click(form, "cmdEditCancel");
            prompts.Choose(path);
            if (isRefused)
                prompts.Expect("...");
            Click(form, "cmdBrowse_Personal");
            return prompts.shown.join('|') +
                   (Find<QLabel>(form, "imgPhoto").pixmap().isNull() ? "" : "shown");
        });
        EXPECT_EQ(browsed.end, ChildOutcome::Returned) << browsed.said;
        EXPECT_LT(browsed.peakMiB, mostMiB) << size.width();
        return browsed.said;
    };
    EXPECT_THAT(browse({16'000, 16'000}, true),
                testing::HasSubstr(path.toStdString() + " is a progressive JPEG of 16000 x 16000 pixels"));
    // 7680 x 5760 is 44,236,800 pixels; at six bytes each that is about 253 MiB. The answer
    // "shown" by itself means that no box came up.
    EXPECT_EQ(browse({7680, 5760}, false), "shown");
}
