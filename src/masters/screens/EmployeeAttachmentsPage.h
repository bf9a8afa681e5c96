#pragma once

#include "masters/screens/EmployeeSection.h"
#include "platform/ui/Grid.h"

/// The attached files. While editing, an empty row waits at the end; no file moves before the save.
class EmployeeAttachmentsPage : public EmployeeSection {
public:
    EmployeeAttachmentsPage(Session& session, EditState& state);

    void FillFields(const EmployeeRecord& record) override;
    void Read_Into(EmployeeRecord& record) const override { record.attachments = sprAttach->Rows(); }
    void Add_Row_Attach() { sprAttach->Append({}); }

private:
    void Press_Button(int row, int column);
    void Browse_Attachment(int row);
    void Remove_Row_Attach(int row);
    void Open_Attachment(AttachedFile attachment);
    void Download_Attachment(const QString& path, const QString& name);

    Session& session;
    const EditState& state;
    Grid<AttachedFile>* const sprAttach;
    int employeeID = 0;
};
