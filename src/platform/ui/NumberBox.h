#pragma once

#include "platform/ui/NumberFormat.h"
#include "platform/ui/TextBox.h"

/// A box for a decimal number. Typing or pasting anything else, too many decimals or a number out
/// of range is refused. It may be empty, which is not the same as 0.
class NumberBox : public TextBox {
    Q_OBJECT
public:
    explicit NumberBox(const QString& name, const NumberFormat& format = {});

    void Set_Format(const NumberFormat& format);

    /// 0 when the box is empty.
    [[nodiscard]] Currency Value() const { return Leading_Number(text()); }
    [[nodiscard]] bool Is_Empty() const { return !Parse_Number(text()); }
    void Set_Value(Currency value) { setText(format.Text_Of(value)); }

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    NumberFormat format;
};
