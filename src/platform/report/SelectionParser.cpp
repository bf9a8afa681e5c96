/*
 * Turns a selection formula into an SQL condition by recursive descent over a list of tokens, in
 * which `at` only moves forward. Alternatives reads terms joined by AND or OR, Term reads a
 * bracket, a null test, a range or a comparison, and Take_Operand reads one side of it. Literals
 * and handed-in values stay out of the SQL text, as Sql_Of collects them as parameters. A Parser
 * is good for one Parse, since its position and result carry on.
 */
#include "platform/report/SelectionParser.h"

#include "platform/values/Failure.h"
#include "platform/values/NumberText.h"

#include <QRegularExpression>

namespace {

// Brackets recurse through Alternatives and Term, so this bounds the stack: 50 nested brackets
// pass, and the 51st throws.
constexpr int deepestNesting = 50;

class Parser {
public:
    Parser(const Selection& selection, const ColumnResolver& resolve) : selection(selection), resolve(resolve)
    {
        // The longer forms come before the single character, so that <= stays one token; an
        // unclosed brace or quote becomes a token of its own.
        static const QRegularExpression token(
            R"(\{[^{}]*\}|'(?:[^']|'')*'|-?[0-9]+(?:\.[0-9]+)?|[A-Za-z]+|<>|<=|>=|\S)");
        for (const QRegularExpressionMatch& match : token.globalMatch(selection.formula))
            tokens << match.captured();
    }

    ParsedSelection Parse()
    {
        if (!tokens.isEmpty())
            result.condition = Alternatives(0);
        if (at < tokens.size())
            Fail("AND or OR");
        // Surplus values are caught here; too few fail earlier, in Take_Operand.
        if (valuesTaken != selection.values.size())
            Fail("a question mark for each value");
        return result;
    }

private:
    struct Operand {
        std::optional<DataColumn> column;
        ReportValue value;
    };

    [[noreturn]] void Fail(const char* expected) const
    {
        // One arg() call fills all three, so that a %1 within the formula stays as it is.
        throw Failure(QString("Bad selection: expected %1 at \"%2\" in %3")
                          .arg(expected, tokens.value(at, "the end"), selection.formula));
    }

    bool Take(const char* word)
    {
        // Past the end value() gives an empty string, which matches no word.
        const bool found = tokens.value(at).compare(word, Qt::CaseInsensitive) == 0;
        at += found ? 1 : 0;
        return found;
    }

    void Expect(const char* word)
    {
        if (!Take(word))
            Fail(word);
    }

    QString Alternatives(int depth)
    {
        QString sql = Term(depth);
        // SQL too binds AND more tightly than OR.
        while (Take("AND") || Take("OR")) {
            sql += u' ' + tokens[at - 1] + u' ';
            sql += Term(depth);
        }
        return sql;
    }

    QString Term(int depth)
    {
        if (depth > deepestNesting)
            Fail("fewer brackets");
        if (Take("(")) {
            const QString inner = Alternatives(depth + 1);
            Expect(")");
            return u'(' + inner + u')';
        }
        if (Take("ISNULL"))
            return Bracketed_Field().sql + " IS NULL";

        const Operand left = Take_Operand();
        if (left.column && Take("IN")) {
            const QString from = Sql_Of(Take_Operand(), left);
            Expect("To");
            return left.column->sql + " BETWEEN " + from + " AND " + Sql_Of(Take_Operand(), left);
        }
        for (const char* comparison : {"=", "<>", "<", "<=", ">", ">="}) {
            if (Take(comparison))
                return Compare(left, comparison, Take_Operand());
        }
        Fail("a comparison");
    }

    QString Compare(const Operand& left, const QString& comparison, const Operand& right)
    {
        // A source of T.C is recorded under C, and a later equality on the same name replaces the
        // value.
        if (comparison == "=" && left.column && !right.column)
            result.equalities.insert(left.column->source.section(u'.', 1),
                                     To_Stored(right.value, left.column->type));
        // A statement of its own, as the operands of + have no fixed order: the left value is
        // numbered first.
        const QString leftSql = Sql_Of(left, right);
        return leftSql + u' ' + comparison + u' ' + Sql_Of(right, left);
    }

    QString Sql_Of(const Operand& operand, const Operand& comparedWith)
    {
        if (operand.column)
            return operand.column->sql;
        // The value is stored as the type of the column opposite, or as a number without one; the
        // third value becomes ?3.
        result.values.push_back(
            To_Stored(operand.value, comparedWith.column ? comparedWith.column->type : DataColumn::Number));
        return u'?' + QString::number(result.values.size());
    }

    DataColumn Field()
    {
        const QString token = tokens.value(at);
        // A lone brace must stop here, as chopped(1) needs at least one character.
        if (token.size() < 2 || !token.startsWith(u'{'))
            Fail("a field");
        ++at;
        return resolve(token.mid(1).chopped(1));
    }

    DataColumn Bracketed_Field()
    {
        Expect("(");
        DataColumn column = Field();
        Expect(")");
        return column;
    }

    QDate Date()
    {
        std::array<int, 3> parts{};
        for (std::size_t i = 0; i < parts.size(); ++i) {
            Expect(i == 0 ? "(" : ",");
            // Anything but a whole number gives 0, which makes the date invalid below.
            parts[i] = tokens.value(at++).toInt();
        }
        const QDate date(parts[0], parts[1], parts[2]);
        if (!date.isValid())
            Fail("a valid date");
        Expect(")");
        return date;
    }

    Operand Take_Operand()
    {
        const QString token = tokens.value(at);
        if (token.startsWith(u'{'))
            return {Field()};
        if (Take("UCASE")) {
            DataColumn column = Bracketed_Field();
            // Ignores the case of ASCII letters on both sides instead of raising the text.
            column.sql += " COLLATE NOCASE";
            return {column};
        }
        if (Take("Date"))
            return {{}, Date()};
        // `token` was read before Take moved on: TRUE has four letters, FALSE five.
        if (Take("TRUE") || Take("FALSE"))
            return {{}, token.size() == 4};
        if (valuesTaken < selection.values.size() && Take("?"))
            return {{}, selection.values[valuesTaken++]};

        const std::optional<Currency> number = Parse_Number(token);
        if (!number && (token.size() < 2 || !token.startsWith(u'\'')))
            Fail("a field or a value");
        ++at;
        // Drops the outer quotes and halves doubled ones: 'it''s' becomes it's.
        return {{}, number ? ReportValue(*number) : ReportValue(token.mid(1).chopped(1).replace("''", "'"))};
    }

    // Both references must outlive the parser.
    const Selection& selection;
    const ColumnResolver& resolve;
    QStringList tokens;
    qsizetype at = 0;
    std::size_t valuesTaken = 0;
    ParsedSelection result;
};

} // namespace

ParsedSelection Parse_Selection(const Selection& selection, const ColumnResolver& resolve)
{
    return Parser(selection, resolve).Parse();
}
