#pragma once

#include "database/tables/EmployeeRegisters.h"
#include "masters/FileSwap.h"

class Session;

/// A line of an employee's list of attachments.
struct AttachedFile {
    QString name;
    QString file; ///< A name inside the employee's folder when stored, else a full path; may be empty.
    bool isStored = false;
    bool isMarked = false;
};

/// An employee's photo and attachments on disk.
class EmployeeFiles {
public:
    EmployeeFiles(Session& session, int employeeID);

    [[nodiscard]] QString Photo_Path() const;
    /// Empty for a stored name that would lead out of the employee's folder.
    [[nodiscard]] QString Path_Of(const AttachedFile& attachment) const;

    /// Puts the files in order after a save that was cut short.
    void Recover() const;
    /// To be taken before the save changes any row.
    [[nodiscard]] FileSwap::Scope Swap_Scope() const;

    /// Numbers the files from 1, stages them and rewrites their rows.
    void SaveFields_Attachments(const std::vector<AttachedFile>& attachments, FileSwap& swap) const;
    /// An empty `source` removes the photo.
    void Save_Photo(const QString& source, FileSwap& swap) const;

private:
    [[nodiscard]] QString Journal_Path() const { return folder + ".saving"; }

    Session& session;
    int employeeID;
    QString folder;
};

[[nodiscard]] std::vector<AttachedFile> Load_Attachments(Database& db, int employeeID);
