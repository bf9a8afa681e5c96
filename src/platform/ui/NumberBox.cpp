/*
 * Takes a number within the limits of a NumberFormat. The validator refuses wrong input as it is
 * typed, and focusOutEvent settles what typing must leave open: the minimum and the final form.
 */
#include "platform/ui/NumberBox.h"

#include <QFocusEvent>
#include <QRegularExpression>
#include <QValidator>

namespace {

class NumberValidator : public QValidator {
public:
    NumberValidator(const NumberFormat& format, QObject* parent) : QValidator(parent), format(format) {}

    State validate(QString& text, int& /*position*/) const override
    {
        static const QRegularExpression form(R"(\A(-?)[0-9]{0,12}(\.[0-9]*)?\z)");
        const QRegularExpressionMatch parts = form.match(text);
        if (!parts.hasMatch() || (parts.capturedLength(1) > 0 && format.minimum >= 0))
            return Invalid;
        const QStringView fraction = parts.capturedView(2);
        // The fraction includes its point, so 2 decimals allow 3 characters.
        if (fraction.size() > (format.decimals > 0 ? format.decimals + 1 : 0))
            return Invalid;
        // The decimals that may not be typed are there only as the 0s that the box itself shows.
        const qsizetype typed = 1 + format.Typed_Decimals();
        // With 2 decimals of which none may be typed, ".00" passes and ".50" does not.
        if (fraction.size() > typed &&
            std::ranges::any_of(fraction.sliced(typed), [](QChar digit) { return digit != u'0'; }))
            return Invalid;
        // Below a positive minimum the number may yet grow; that is settled when the box is left.
        const Currency value = Leading_Number(text);
        // With a minimum of 10, a typed "1" passes; with -5, "-7" is refused.
        return value > format.maximum || value < std::min<Currency>(format.minimum, 0) ? Invalid : Acceptable;
    }

private:
    const NumberFormat& format;
};

} // namespace

NumberBox::NumberBox(const QString& name, const NumberFormat& format) : TextBox(name)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The validator keeps a reference, so it must get the member and not the parameter. Set_Format
    // then takes effect without a new validator.
    setValidator(new NumberValidator(this->format, this));
    Set_Format(format);
}

void NumberBox::Set_Format(const NumberFormat& format)
{
    this->format = format;
    Set_Width(std::clamp<int>(Format_Fixed(format.maximum, format.decimals).size(), 6, 11));
}

void NumberBox::focusOutEvent(QFocusEvent* event)
{
    const bool staysInUse =
        event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    // Raises a number that is too low: 3 with a minimum of 10 becomes 10. An empty box stays
    // empty.
    if (isModified() && !staysInUse)
        setText(Is_Empty() ? QString() : format.Text_Of(std::max(Value(), format.minimum)));
    TextBox::focusOutEvent(event);
}
