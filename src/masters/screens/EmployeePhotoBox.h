#pragma once

#include "masters/screens/EmployeeSection.h"

class QLabel;

/// Far above a camera's photo. One is shown no larger than the display, and copied whole into the
/// application folder when the employee is saved.
constexpr qint64 largestPhoto = qint64(32) << 20;

/// The photo with its buttons. Choosing or clearing it touches no file until the employee is saved.
class EmployeePhotoBox : public EmployeeSection {
public:
    EmployeePhotoBox(Session& session, EditState& state);

    void FillFields(const EmployeeRecord& record) override;
    void Read_Into(EmployeeRecord& record) const override { record.photoPath = path; }

private:
    void Browse_Photo();
    void Zoom();

    Session& session;
    QLabel* const imgPhoto;
    QString path;
};
