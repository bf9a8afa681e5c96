/*
 * Gathers what a template declares of tables, columns, formulas and sorting, builds SQL from it
 * and holds the rows that come back. The constructor takes in the declarations, `Want` then
 * registers each column that the layout uses and gives it a number, and `Read` fetches the
 * registered columns, after which `Value` serves them by row and number. Formulas used as
 * parameters must be set before `Read`. SQL written in the template is also kept as fragments with
 * their places, so that `Check_Fragments` can tell where a faulty piece stands.
 */
#include "platform/report/ReportData.h"

#include "platform/values/Failure.h"
#include "platform/values/Text.h"

#include <QRegularExpression>

namespace {

/// Of all the SQL of a template's columns, conditions and sorting, each use of a column spelled out anew. The
/// most that a shipped template spells out is some 2,700 characters.
constexpr qsizetype mostSpelledOut = qsizetype(1) << 20;

DataColumn::Type Type_Of_Declared(const QString& declared)
{
    static const QHash<QString, DataColumn::Type> types{
        {"CURRENCY", DataColumn::Money}, {"INTEGER", DataColumn::Number}, {"SINGLE", DataColumn::Number},
        {"DOUBLE", DataColumn::Number},  {"DATE", DataColumn::Date},      {"DATETIME", DataColumn::Date},
        {"YESNO", DataColumn::YesNo},    {"BLOB", DataColumn::Blob}};
    // A declared type that is not in the table, or none at all, is treated as text.
    return types.value(declared.toUpper(), DataColumn::Text);
}

qint64 Bytes_Held(const SqlValue& value)
{
    // A text of 100 characters counts 200 bytes on top of the value itself, as a `QChar` takes
    // two.
    qint64 bytes = sizeof value;
    if (const auto* text = std::get_if<QString>(&value.stored))
        bytes += text->size() * qint64(sizeof(QChar));
    else if (const auto* blob = std::get_if<QByteArray>(&value.stored))
        bytes += blob->size();
    return bytes;
}

} // namespace

ReportData::ReportData(Database& db, const Element& root, const ReportWatch& watch)
    : db(db), templateName(root.place.section(", line", 0, 0))
{
    // Declarations are taken in the order of the template, and this order counts: a column can use
    // only columns declared above it, and the first table is the one that later tables are joined
    // to.
    for (const Element& element : root.children) {
        watch.Check_Time();
        if (element.tag == "table" || element.tag == "lookup")
            Add_Source(element);
        else if (element.tag == "column")
            Add_Column(element);
        else if (element.tag == "formula")
            formulas.emplace_back(element["name"], QString());
        else if (element.tag == "sort")
            Add_Sorting(element);
    }
    // This also catches a template without any source, since `all_of` is true of an empty list.
    if (std::ranges::all_of(sources, &Source::isLookup))
        root.Fail("the report names no table");
}

bool ReportData::Is_Declaration(const Element& element)
{
    return QStringList{"table", "lookup", "column", "formula", "sort"}.contains(element.tag);
}

void ReportData::Add_Source(const Element& element)
{
    const QString name = element["name"];
    const QString location = element.Has("location") ? element["location"] : name;
    Source source{name,
                  location,
                  element.Has("as") ? element["as"] : name,
                  {},
                  element.tag == "lookup",
                  db.Columns_Of(location)};
    if (source.columns.empty())
        element.Fail("unknown table " + location);
    // The first table stands bare after FROM, a later one brings its own JOIN and condition, and a
    // lookup becomes the source of a query of its own. Lookups do not count as the first table,
    // wherever they are declared.
    source.clause = Quote_Name(location) + " AS " + Quote_Name(source.alias);
    if (source.isLookup) {
        source.clause += element.Has("where") ? " WHERE " + element["where"] : QString();
    } else if (!std::ranges::all_of(sources, &Source::isLookup)) {
        if (!element.Has("on"))
            element.Fail("a joined table needs a condition");
        const char* join = element.Word("join", {"inner", "left"}) == 0 ? "JOIN " : "LEFT JOIN ";
        source.clause = join + source.clause + " ON (" + element["on"] + u')';
        // The condition is kept a second time as a WHERE clause only to be checked by itself; the
        // query uses the joined clause.
        fragments.push_back({"WHERE (" + element["on"] + u')', element.place});
    }
    sources.push_back(std::move(source));
}

QString ReportData::With_Columns_Spelled_Out(const QString& sql, const QString& what) const
{
    // Built piece by piece, so that SQL that would be too long is refused before it takes the memory.
    QString spelled;
    // The total runs on over all calls for the report, since many short uses add up too. Columns
    // that each use the one before twice double the length every time: twenty of them make it
    // about a million times longer.
    const auto add = [&](QStringView piece) {
        spelledOut += piece.size();
        if (spelledOut > mostSpelledOut)
            throw Failure(
                QString("%1, with the columns it uses spelled out, would take the report's SQL past %2 "
                        "characters")
                    .arg(what)
                    .arg(mostSpelledOut));
        spelled += piece;
    };
    // A column's name holds no brace, so only a "{" followed by a "}" before any other "{" can begin one, and
    // each character is looked at once or twice.
    for (qsizetype at = 0; at < sql.size();) {
        const qsizetype open = sql.indexOf(u'{', at);
        if (open < 0) {
            add(QStringView(sql).mid(at));
            break;
        }
        // In "{Net} * 2" the scan stops at the closing brace, at 4, looks up "Net" and goes on at
        // 5. What is put in was itself spelled out when its column was declared, so it needs no
        // second pass.
        qsizetype next = open + 1;
        while (next < sql.size() && sql[next] != u'{' && sql[next] != u'}')
            ++next;
        const auto found = next < sql.size() && sql[next] == u'}'
                               ? computed.constFind(sql.mid(open + 1, next - open - 1))
                               : computed.cend();
        if (found == computed.cend()) { // Such as the outer brace of "{{X}}": kept, with what follows it.
            add(QStringView(sql).mid(at, next - at));
            at = next;
            continue;
        }
        add(QStringView(sql).mid(at, open - at));
        add(found->sql);
        at = next + 1;
    }
    return spelled;
}

void ReportData::Add_Column(const Element& element)
{
    QString sql;
    // The column is entered only after its SQL has been spelled out, so one that names itself
    // finds nothing to put in and cannot recurse.
    try {
        sql = With_Columns_Spelled_Out(element.text, "the column " + element["name"]);
    } catch (const Failure& failure) {
        element.Fail(failure.description);
    }
    computedPlaces.insert(element["name"], element.place);
    // The index of the word is cast to `DataColumn::Type` below, so this list must keep the order
    // of that enumeration.
    const int type = element.Word("type", {"text", "money", "number", "date", "yesno"});
    // The brackets keep the column whole where it is used: with Net as "a - b", "{Net} * 2"
    // becomes "(a - b) * 2".
    computed.insert(element["name"], {u'(' + sql + u')', static_cast<DataColumn::Type>(type)});
}

void ReportData::Add_Sorting(const Element& element)
{
    sorting << element.text;
    fragments.push_back({"ORDER BY " + element.text, element.place});
}

int ReportData::Get_Report_Table_Index(const QString& name) const
{
    // All names are tried before any location, so a source named like another one's table wins.
    // The result counts from 1, as 0 means that there is none.
    auto found = std::ranges::find(sources, name, &Source::name);
    if (found == sources.end())
        found = std::ranges::find(sources, name, &Source::location);
    return found == sources.end() ? 0 : static_cast<int>(found - sources.begin()) + 1;
}

int ReportData::Get_FormulaField_Index(const QString& name) const
{
    const auto found =
        std::ranges::find_if(formulas, [&](const auto& formula) { return formula.first == name; });
    // Counted from 1 in the order of declaration, so that 0 can mean an unknown formula;
    // `Set_Formula` takes the 1 off again.
    return found == formulas.end() ? 0 : static_cast<int>(found - formulas.begin()) + 1;
}

void ReportData::Set_Formula(const QString& name, const ReportValue& value)
{
    const int index = Get_FormulaField_Index(name);
    if (index == 0)
        throw Failure(templateName + " has no formula field " + name);
    formulas[index - 1].second = value;
}

std::optional<DataColumn> ReportData::Find_Column(const Source& source, const QString& name) const
{
    for (const Database::ColumnInfo& column : source.columns) {
        if (Is_Same_Text(column.name, name))
            return DataColumn{Quote_Name(source.alias) + u'.' + Quote_Name(column.name),
                              Type_Of_Declared(column.type), source.location + u'.' + column.name};
    }
    return std::nullopt;
}

DataColumn ReportData::Resolve_Selected(const QString& name) const
{
    for (const Source& source : sources) {
        // A selection names a table by its `name`, not by its alias, and cannot reach into a
        // lookup. When several sources share the name, the first that has the field is taken.
        if (source.isLookup || !Is_Same_Text(source.name, name.section(u'.', 0, 0)))
            continue;
        if (const auto column = Find_Column(source, name.section(u'.', 1)))
            return *column;
    }
    throw Failure(QString("Bad selection: %1 has no field {%2}").arg(templateName, name));
}

int ReportData::Want(const QString& name, const Element& by)
{
    // A computed column is the starting point, but a source whose alias and field match replaces
    // it, and a later source replaces an earlier one. The pointer kept for a lookup leads into
    // `sources`, so no source may be added once columns are wanted.
    Wanted found{computed.value(name), nullptr};
    for (const Source& source : sources) {
        if (const auto column = source.alias == name.section(u'.', 0, 0)
                                    ? Find_Column(source, name.section(u'.', 1))
                                    : std::nullopt)
            found = {*column, source.isLookup ? &source : nullptr};
    }
    if (found.column.sql.isEmpty())
        by.Fail("unknown field " + name);

    // Asking twice for the same SQL and type gives the same number, so the column is fetched once.
    // Numbers are positions in `wanted`, which only grows, so those already handed out stay valid.
    const auto earlier = std::ranges::find_if(wanted, [&](const Wanted& other) {
        return other.column.sql == found.column.sql && other.column.type == found.column.type;
    });
    const int number = static_cast<int>(earlier - wanted.begin());
    if (earlier != wanted.end())
        return number;
    // Tried as a condition, which refuses a bare SUM(): as a column that would fold all rows into one.
    if (computed.contains(name))
        fragments.push_back({"WHERE " + found.column.sql, computedPlaces[name]});
    wanted.push_back(std::move(found));
    return number;
}

void ReportData::Check_Fragments(const PlainWords& plainly) const
{
    QStringList tables;
    for (const Source& source : sources) {
        if (!source.isLookup)
            tables << Quote_Name(source.location) + " AS " + Quote_Name(source.alias);
    }
    for (const Fragment& fragment : fragments) {
        try {
            // Each fragment is prepared, but not run, against all the tables side by side, so
            // every alias is known without the joins. A fault can thus be reported with the
            // fragment's own place, while the whole query could name only the template.
            std::ignore = db.Prepare("SELECT 0 FROM " + tables.join(", ") + u' ' +
                                     With_Columns_Spelled_Out(fragment.clause, "this SQL"));
        } catch (const Failure& failure) {
            throw Failure(fragment.place + ": " + plainly(failure), failure.number);
        }
    }
}

void ReportData::Read(const Selection& selection, const Decoders& decoders, UserSqlRules rules,
                      const ReportWatch& watch)
{
    const ParsedSelection parsed =
        Parse_Selection(selection, [this](const QString& name) { return Resolve_Selected(name); });
    QStringList tables;
    QString order = With_Columns_Spelled_Out(sorting.join(", "), templateName + ": the sorting");
    // Anyone can edit a template, and its SQL runs on the working file's one connection.
    const int longestValue = rules.longestValue;
    rules.isOverdue = [&] { return watch.Is_Overdue(); };
    // The scope takes over `rules`, which is why the longest value was copied out before. It lasts
    // to the end of this method, so the checks and all fetches run under it.
    ReadOnlyScope scope(db, std::move(rules));
    // Asked in this order, the scope's own reasons for ending a statement come before the
    // database's wording, which is passed on only when none of them applies.
    const auto plainly = [&](const Failure& failure) {
        if (scope.Was_Stopped())
            return watch.Overdue().description;
        if (ReadOnlyScope::Is_Too_Long(failure))
            return QString("The report was stopped: a text or picture would be longer than %1 bytes.")
                .arg(longestValue);
        if (scope.Is_Over_Memory(failure))
            return watch.Too_Much_Held().description;
        return scope.Refused().isEmpty() ? failure.description : "a report may not " + scope.Refused() + '.';
    };
    // The fragments include those that `Want` added for computed columns, so the check comes once
    // all columns are registered, and before any row is fetched.
    Check_Fragments(plainly);
    try {
        for (const Source& source : sources) {
            if (source.isLookup) {
                Fetch(&source, source.clause + " LIMIT 1", parsed, decoders, watch);
                continue;
            }
            tables << source.clause;
            // The row ids settle ties, so that equal rows come in the same order each time:
            // sorting by o.Date over the tables o and l gives o.Date, o.rowid, l.rowid. Without
            // any sorting the row ids alone decide.
            order += (order.isEmpty() ? "" : ", ") + Quote_Name(source.alias) + ".rowid";
        }
        rowCount = Fetch(nullptr, tables.join(u' ') + " WHERE " + parsed.condition + " ORDER BY " + order,
                         parsed, decoders, watch);
    } catch (const Failure& failure) {
        throw Failure(templateName + ": " + plainly(failure), failure.number);
    }
}

// Fetches the wanted columns of one lookup, or with null those of the joined tables, and returns
// the number of rows. Each column gets one value a row, so that all columns of a query stay
// equally long.
int ReportData::Fetch(const Source* lookup, const QString& clauses, const ParsedSelection& selection,
                      const Decoders& decoders, const ReportWatch& watch)
{
    std::vector<Wanted*> columns;
    // The leading 0 keeps the statement valid when no column is wanted, so that rows can still be
    // counted. It also shifts the columns, which are therefore read from 1 on.
    QString sql = "SELECT 0";
    for (Wanted& column : wanted) {
        if (column.lookup == lookup) {
            columns.push_back(&column);
            sql += ", " + column.column.sql;
        }
    }
    sql += " FROM " + clauses;

    // Each :Name outside a quoted text becomes one more numbered parameter.
    static const QRegularExpression textOrName(R"('[^']*'|:([A-Za-z_]\w*))");
    // The selection's values take the first numbers, so with two of them the first :Name becomes
    // ?3. A lookup has no selection condition and starts from none.
    SqlValues values = lookup ? SqlValues() : selection.values;
    qsizetype grown = 0;
    // Quoted texts are matched first and passed over, so a colon inside one is left alone. The
    // matches are found in a copy, while `grown` carries their positions over to the changed SQL:
    // ":Rate" turned into "?3" moves all that follows by -3.
    for (const QRegularExpressionMatch& match : textOrName.globalMatch(QString(sql))) {
        if (!match.hasCaptured(1))
            continue;
        const int formula = Get_FormulaField_Index(match.captured(1));
        // A formula goes before an equality of the selection that has the same name.
        values.push_back(formula ? To_Stored(Formula(formula), DataColumn::Number)
                                 : selection.equalities.value(match.captured(1)));
        const QString parameter = u'?' + QString::number(values.size());
        sql.replace(match.capturedStart() + grown, match.capturedLength(), parameter);
        grown += parameter.size() - match.capturedLength();
    }

    int count = 0;
    for (Statement rows = db.Query(sql, values); rows.Step(); ++count) {
        // Rows and bytes are checked as they arrive and not after the query, so that a large
        // result is noticed early. `heldBytes` runs on over the lookups and the main query
        // together.
        watch.Check_Rows(count + 1);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const SqlValue& value =
                columns[i]->values.emplace_back(rows.Get_Field_Value<SqlValue>(static_cast<int>(i) + 1));
            heldBytes += Bytes_Held(value);
            watch.Check_Held(heldBytes);
        }
    }
    // Only texts are decoded; nulls and numbers stay as they were read. The bytes counted above
    // are those of the stored text.
    for (Wanted* column : columns) {
        const auto decode = decoders.value(column->column.source);
        for (SqlValue& value : column->values) {
            if (auto* text = std::get_if<QString>(&value.stored); text && decode)
                *text = decode(*text);
        }
    }
    return count;
}

const SqlValue& ReportData::Value(int row, int column) const
{
    static const SqlValue null;
    const Wanted& from = wanted[column];
    // A lookup's single row serves every row of the report. When it found none, or `row` lies past
    // the end, the shared null is returned, so a report without rows can still print its fields.
    const std::size_t index = from.lookup ? 0 : row;
    return index < from.values.size() ? from.values[index] : null;
}
