#include "commission/TextTable.h"

#include "platform/values/Failure.h"

namespace {

/// Cuts lines into their fields. A quoted field may hold commas, line breaks and doubled quotes.
class LineSplitter {
public:
    explicit LineSplitter(QByteArrayView csv) : rest(csv) {}

    /// The fields keep their quotes. False after the last line.
    bool Next(std::vector<QByteArrayView>& fields)
    {
        fields.clear();
        if (rest.isEmpty())
            return false;
        bool quoted = false;
        for (qsizetype at = 0, start = 0; at < rest.size(); ++at) {
            const char c = rest[at];
            quoted ^= c == '"';
            if (quoted || (c != ',' && c != '\n'))
                continue;
            fields.push_back(rest.sliced(start, at - start));
            start = at + 1;
            if (c == '\n') {
                rest = rest.sliced(start);
                return true;
            }
        }
        throw Failure("the last row is cut short");
    }

private:
    QByteArrayView rest;
};

std::optional<QString> Text_Of(QByteArrayView field)
{
    if (field.isEmpty())
        return std::nullopt;
    if (!field.startsWith('"'))
        return QString::fromUtf8(field);
    return QString::fromUtf8(field.sliced(1, field.size() - 2)).replace("\"\"", "\"");
}

} // namespace

void Read_Text_Table(QByteArrayView csv, const QStringList& columns, const RowReader& read)
{
    LineSplitter lines(csv);
    std::vector<QByteArrayView> names;
    lines.Next(names);

    std::vector<std::size_t> positions;
    for (const QString& column : columns) {
        const auto found = std::ranges::find(names, column.toCaseFolded(), [](QByteArrayView name) {
            return QString::fromUtf8(name).toCaseFolded();
        });
        if (found == names.end())
            throw Failure("no such column: " + column);
        positions.push_back(found - names.begin());
    }

    TextRow row(positions.size());
    for (std::vector<QByteArrayView> fields; lines.Next(fields);) {
        if (fields.size() != names.size())
            throw Failure("a row has the wrong number of values");
        std::ranges::transform(positions, row.begin(), [&](std::size_t at) { return Text_Of(fields[at]); });
        read(row);
    }
}
