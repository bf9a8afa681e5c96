#pragma once

#include "printing/ReportRequest.h"
#include "shell/screens/frmMain.h"
#include "unattended/Unattended.h"

/// Collects pictures of windows and PDFs of reports in a folder.
class Gallery {
public:
    Gallery(Session& session, QString folder, QString prefix);

    /// Whether a file of this name was asked for.
    [[nodiscard]] bool Wants(const QString& name) const
    {
        return name.startsWith(prefix, Qt::CaseInsensitive);
    }
    [[nodiscard]] QString Path_Of(const QString& fileName) const { return folder + u'/' + fileName; }

    /// Saves <name>.png and, for a window with tabs, <name>-<tab>.png.
    void Photograph(QWidget& window) const;
    /// Saves <template>.pdf.
    void Print(const ReportRequest& request) const;
    void Print(const Report& report) const;
    /// Photographs the child windows, prints what the viewer shows, and closes them.
    void Photograph_Open_Forms() const;

    Session& session; ///< On the first firm and June of the working year.

private:
    void Save(QWidget& window, const QString& name) const;

    QString folder;
    QString prefix;
};

/// The advance windows and both ledgers, for an employee who has had an advance.
void Add_Advances(const Gallery& gallery);
/// Every template of the monthly report window, those of single clients included.
void Print_Monthly_Reports(const Gallery& gallery);

/// False when a window showed an error box.
[[nodiscard]] bool Make_Gallery(const QString& installation, const QString& folder, const QString& prefix);
