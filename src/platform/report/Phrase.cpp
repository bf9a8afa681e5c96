/*
 * Splits a template's text into parts, each plain text or a field, and later fills them from the
 * rows, formulas and figures of a scope. Parsing happens once, in the constructor, and registers
 * the columns it meets with `ReportData::Want`, so a phrase must be built before the rows are
 * read. Printing goes through `Value_Of`, which picks a typed value for a part, and `Format`,
 * which makes text of it. `Holds` and `Bytes` take their value the same way, but from the first
 * part alone.
 */
#include "platform/report/Phrase.h"

#include "platform/values/DateText.h"
#include "platform/values/NumberText.h"
#include "platform/values/Rounding.h"

#include <QRegularExpression>

#include <set>

namespace {

bool Is_Number(DataColumn::Type type)
{
    return type == DataColumn::Money || type == DataColumn::Number;
}

} // namespace

Phrase::Phrase(const QString& text, ReportData& data, const Element& element, bool summed)
    : numeric(!text.isEmpty())
{
    // "No. {n}" gives the plain text "No. " and the field n. A brace is matched alone only when no
    // "}" closes it before the next "{" or the end.
    static const QRegularExpression piece(R"(\{([^{}]*)\}|[^{]+|\{)");
    for (const QRegularExpressionMatch& match : piece.globalMatch(text)) {
        if (match.captured() == "{")
            element.Fail("a field lacks its closing brace");
        if (!match.hasCaptured(1)) {
            parts.push_back({match.captured()});
            numeric = numeric && match.captured().trimmed().isEmpty();
            continue;
        }
        const Origin origin =
            parts.emplace_back(Parse_Field(match.captured(1), data, element, summed)).origins.front();
        // The first origin alone decides for a field with alternatives. The comparison relies on
        // the order of `Kind`: sums and both counts pass as numbers, while formulas, dates and
        // page numbers do not.
        numeric = numeric &&
                  (origin.kind == Kind::Column ? Is_Number(data.Type_Of(origin.index))
                                               : origin.kind <= Kind::Count || origin.kind == Kind::Number);
    }
}

Phrase::Part Phrase::Parse_Field(const QString& field, ReportData& data, const Element& element, bool summed)
{
    Part part;
    QStringList formats = field.split(u'|');
    // "Net or Gross|2|blank" gives two origins in order of preference, two decimals and a blank
    // zero. The split yields at least one name, so the constructor can take the front origin.
    for (const QString& name : formats.takeFirst().split(" or "))
        part.origins.push_back(Parse_Origin(name.trimmed(), data, element, summed));
    for (const QString& format : formats) {
        if (format == "blank")
            part.blankZero = true;
        else if (format == "upper")
            part.upper = true;
        else if (format.size() == 1 && format.front().isDigit())
            part.decimals = format.toInt();
        else
            part.datePattern = format;
    }
    return part;
}

Phrase::Origin Phrase::Parse_Origin(const QString& name, ReportData& data, const Element& element,
                                    bool summed)
{
    static const QHash<QString, Kind> builtIn{{"count", Kind::Count}, {"n", Kind::Number},
                                              {"title", Kind::Title}, {"today", Kind::Today},
                                              {"page", Kind::Page},   {"pages", Kind::Pages}};
    // Built-in names come first, so a column declared under one of them cannot be reached by its
    // bare name.
    if (builtIn.contains(name))
        return {builtIn[name]};
    if (name.startsWith(u'@')) {
        const int formula = data.Get_FormulaField_Index(name.mid(1));
        if (formula == 0)
            element.Fail("unknown formula " + name.mid(1));
        return {Kind::Formula, formula};
    }
    if (name.startsWith("count "))
        return {Kind::Distinct, data.Want(name.mid(6), element)};
    const bool isSum = name.startsWith("sum ");
    const int column = data.Want(name.mid(isSum ? 4 : 0), element);
    if (isSum && !Is_Number(data.Type_Of(column)))
        element.Fail(name.mid(4) + " is not a number");
    // With `summed`, a number column turns into its sum without the word "sum", while a text or
    // date column still shows its value in the group's first row.
    return {(isSum || summed) && Is_Number(data.Type_Of(column)) ? Kind::Sum : Kind::Column, column};
}

Phrase::Value Phrase::Typed(const SqlValue& value, DataColumn::Type type)
{
    // Only the first ten characters of a stored date are read, which drops a time that follows the
    // day.
    if (const auto* text = std::get_if<QString>(&value.stored))
        return type == DataColumn::Date ? Value(QDate::fromString(text->left(10), Qt::ISODate))
                                        : Value(*text);
    if (const auto* bytes = std::get_if<QByteArray>(&value.stored))
        return *bytes;
    if (const auto* whole = std::get_if<std::int64_t>(&value.stored)) {
        if (type == DataColumn::YesNo)
            return *whole != 0;
        return type == DataColumn::Money ? Amount{Currency::From_Units(*whole), true} : Amount{*whole, false};
    }
    // Money is kept in units of `Currency::scale` to the whole, as a real number too, so it is
    // divided here where the whole number above goes through `From_Units`.
    if (const auto* real = std::get_if<double>(&value.stored))
        return Amount{To_Currency(type == DataColumn::Money ? *real / Currency::scale : *real),
                      type == DataColumn::Money};
    return {};
}

Phrase::Value Phrase::Value_Of(Origin origin, const ReportValues& values, const Scope& scope)
{
    const ReportData& data = values.data;
    switch (origin.kind) {
    case Kind::Column:
        return Typed(data.Value(scope.first, origin.index), data.Type_Of(origin.index));
    case Kind::Sum: {
        Amount sum{0, data.Type_Of(origin.index) == DataColumn::Money};
        // Values that are no amount, such as nulls, add nothing, and a group without rows sums to
        // zero.
        for (int row = scope.first; row < scope.end; ++row) {
            const Value value = Typed(data.Value(row, origin.index), data.Type_Of(origin.index));
            if (const auto* amount = std::get_if<Amount>(&value))
                sum.value += amount->value;
        }
        return sum;
    }
    case Kind::Distinct: {
        // Values are compared as they are stored, not as they print. The empty value is taken out
        // again: A, B, A and an empty one count as 2.
        std::set<SqlValue::Stored> seen;
        for (int row = scope.first; row < scope.end; ++row)
            seen.insert(data.Value(row, origin.index).stored);
        seen.erase(SqlValue::Stored());
        return Amount{seen.size(), false};
    }
    case Kind::Formula:
        // `Value` has no alternative for a bare `Currency`, so a formula's number is wrapped as an
        // amount that is not money. It then prints with fixed decimals only when the field asks
        // for them.
        return std::visit(
            []<class T>(const T& held) -> Value {
                if constexpr (std::same_as<T, Currency>)
                    return Amount{held, false};
                else
                    return held;
            },
            data.Formula(origin.index));
    case Kind::Count:
        return Amount{scope.end - scope.first, false};
    case Kind::Number:
        return Amount{scope.number, false};
    case Kind::Title:
        return values.title;
    case Kind::Today:
        return values.today;
    case Kind::Page:
        return Amount{scope.page, false};
    case Kind::Pages:
        return Amount{scope.pages, false};
    }
    return {};
}

Phrase::Value Phrase::Value_Of(const Part& part, const ReportValues& values, const Scope& scope)
{
    for (const Origin& origin : part.origins) {
        Value value = Value_Of(origin, values, scope);
        // An origin is judged by its printed text, so the field's formats matter: in "Net or
        // Gross|blank" a Net of 0 prints as nothing and Gross is taken. The last origin is
        // returned even when it is empty.
        if (&origin == &part.origins.back() || !Format(value, part).isEmpty())
            return value;
    }
    return part.literal;
}

QString Phrase::Format(const Value& value, const Part& part)
{
    if (const auto* amount = std::get_if<Amount>(&value)) {
        if (part.blankZero && amount->value == 0)
            return {};
        // `decimals` is tested for being set, not for its value, so a format of 0 still rounds to
        // whole numbers. Money without a format gets two decimals.
        return part.decimals || amount->isMoney ? Format_Fixed(amount->value, part.decimals.value_or(2))
                                                : Format_Plain(amount->value);
    }
    // Bytes and the empty value match none of the cases below and leave the text empty.
    QString text;
    if (const auto* held = std::get_if<QString>(&value))
        text = *held;
    else if (const auto* date = std::get_if<QDate>(&value))
        text = Format_Date(*date, part.datePattern);
    else if (const auto* flag = std::get_if<bool>(&value))
        text = *flag ? "Y" : (part.blankZero ? "" : "N");
    return part.upper ? text.toUpper() : text;
}

QString Phrase::Text(const ReportValues& values, const Scope& scope) const
{
    QString text;
    for (const Part& part : parts)
        text += Format(Value_Of(part, values, scope), part);
    return text;
}

bool Phrase::Holds(const ReportValues& values, const Scope& scope) const
{
    const Value value = parts.empty() ? Value() : Value_Of(parts.front(), values, scope);
    // Bytes would print as nothing, so they are tested for by kind. For the rest a blank zero is
    // forced, whatever the field's own formats, so that 0 and a no count as not holding.
    return std::holds_alternative<QByteArray>(value) ||
           !Format(value, {.blankZero = true}).trimmed().isEmpty();
}

QByteArray Phrase::Bytes(const ReportValues& values, const Scope& scope) const
{
    const Value value = parts.empty() ? Value() : Value_Of(parts.front(), values, scope);
    return std::holds_alternative<QByteArray>(value) ? std::get<QByteArray>(value) : QByteArray();
}
