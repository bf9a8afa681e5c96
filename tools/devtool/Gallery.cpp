/*
 * Walks through the program's windows and reports and saves them as PNG and PDF files.
 * Make_Gallery opens an installation, shows the modal windows, runs the menu commands one by one
 * and then calls the functions that print the reports. Modal windows are photographed through the
 * onModal callback, the others by Photograph_Open_Forms, which also closes them so that the next
 * command starts with an empty workspace. The name prefix decides which files are written.
 */
#include "devtool/Gallery.h"

#include "app/Commands.h"
#include "devtool/GalleryPeriodic.h"
#include "masters/screens/frmEmployeeDetails.h"
#include "platform/values/Files.h"
#include "printing/OpenReport.h"
#include "printing/screens/frmReport.h"
#include "shell/WorkingFirm.h"
#include "shell/screens/frmAbout.h"
#include "shell/screens/frmEmployeesStatus.h"
#include "shell/screens/frmFirmSelection.h"
#include "shell/screens/frmFirstStart.h"
#include "shell/screens/frmList.h"
#include "shell/screens/frmLogin.h"
#include "shell/screens/frmMasterList.h"
#include "shell/screens/frmMonthSelection.h"
#include "shell/screens/frmPassword.h"
#include "shell/screens/frmSplash.h"

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QRegularExpression>

namespace {

template <class... Forms>
void Show_Each(Session& session)
{
    (Show_Modal<Forms>(session), ...);
}

void Print_Employee(const Gallery& gallery)
{
    if (const auto* form = gallery.session.workspace->Show<frmEmployeeDetails>())
        form->findChild<Button*>("cmdPrint")->click();
    gallery.Photograph_Open_Forms();
}

} // namespace

Gallery::Gallery(Session& session, QString folder, QString prefix)
    : session(session), folder(std::move(folder)), prefix(std::move(prefix))
{
    // The parameter of the same name has been moved from, so the member must be used. An empty
    // prefix matches all names.
    Make_Folder(this->folder);
}

void Gallery::Save(QWidget& window, const QString& name) const
{
    // Lets pending layout and painting finish before the picture is taken.
    QCoreApplication::processEvents();
    // A child window sits in an MDI frame; grabbing the frame brings its title bar into the
    // picture.
    auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget());
    if (Wants(name) && !(frame ? frame->grab() : window.grab()).save(Path_Of(name + ".png")))
        throw Failure("Cannot write " + Path_Of(name + ".png"));
}

void Gallery::Photograph(QWidget& window) const
{
    static const QRegularExpression notInNames("[^A-Za-z0-9]");
    Save(window, window.objectName());
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        // The first page is already in the picture with the plain name. A tab called "P.F.
        // Details" on frmX gives frmX-PFDetails.png.
        for (int page = 1; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            Save(window, window.objectName() + u'-' + tabs->tabText(page).remove(notInNames));
        }
        // Goes back to the first page, so that pictures of further tab widgets do not show this
        // one on its last page.
        tabs->setCurrentIndex(0);
    }
}

void Gallery::Print(const ReportRequest& request) const
{
    // Asked before opening, so a report that is not wanted costs no work.
    if (Wants(request.templateName))
        Print(*Open_Report(session, request));
}

void Gallery::Print(const Report& report) const
{
    // Drops the last extension: Wide.Rpt becomes Wide.pdf.
    if (Wants(report.Name()))
        report.Write_Pdf(Path_Of(report.Name().section(u'.', 0, -2) + ".pdf"));
}

void Gallery::Photograph_Open_Forms() const
{
    // Must come before the loop, which closes the viewer along with the other forms.
    if (const auto* viewer = session.workspace->Find<frmReport>())
        Print(viewer->Shown_Report());
    for (Screen* screen : session.workspace->Forms()) {
        Photograph(*screen);
        screen->Close_Now();
    }
    QCoreApplication::processEvents();
}

bool Make_Gallery(const QString& installation, const QString& folder, const QString& prefix)
{
    Unattended unattended(installation);
    Session& session = unattended.session;
    Gallery gallery(session, folder, prefix);
    // Set before the main window is made, so that modal windows shown while it loads are caught
    // too.
    unattended.onModal = [&](Window& window) { gallery.Photograph(window); };

    frmMain main(session, Make_Commands());
    main.resize(1366, 740);
    main.show();
    main.Load();
    gallery.Photograph(main);

    const int firmID = First_Firm_ID(session.Working_Database());
    session.glFirmID = firmID;
    session.Set_Viewed_Month(session.gsOpeningDate.addMonths(2));

    Show_Each<frmSplash, frmFirstStart, frmLogin, frmPassword, frmAbout, frmList, frmMasterList,
              frmEmployeesStatus, frmMonthSelection, frmFirmSelection>(session);

    const QStringList opensNoWindow{"mnuBackup", "mnuRestore", frmMain::autoBackup};
    for (const auto& [name, run] : Make_Commands()) {
        if (opensNoWindow.contains(name))
            continue;
        // A command may have switched the firm, so each one starts again from the first.
        session.glFirmID = firmID;
        run(session);
        gallery.Photograph_Open_Forms();
    }
    session.glFirmID = firmID;
    Add_Advances(gallery);
    Print_Employee(gallery);
    Print_Periodic_Reports(gallery);
    // The monthly reports take their month from the session, so it is put back to the third month
    // of the year, June for a year that opens in April.
    session.Set_Viewed_Month(session.gsOpeningDate.addMonths(2));
    Print_Monthly_Reports(gallery);
    return unattended.errors == 0;
}
