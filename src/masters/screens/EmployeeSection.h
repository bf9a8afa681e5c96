#pragma once

#include "masters/EmployeeRecord.h"

#include <QLabel>

class EditState;

/// A page of the employee window, or a box on its first page: it shows and reads its share of a record.
class EmployeeSection : public QWidget {
public:
    virtual void FillFields(const EmployeeRecord& record) = 0;
    virtual void Read_Into(EmployeeRecord& record) const = 0;
    virtual void ClearFields() { FillFields({}); }

protected:
    [[nodiscard]] QFont Bold_Font() const
    {
        QFont bold = font();
        bold.setBold(true);
        return bold;
    }

    /// The caption of an entry that may not stay empty.
    [[nodiscard]] QWidget* Required_Label(const QString& text) const
    {
        auto* caption = new QLabel(text);
        caption->setFont(Bold_Font());
        return caption;
    }

    /// The module's name in the error box.
    static constexpr const char* label = "Employee Details";
};
