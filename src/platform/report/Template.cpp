#include "platform/report/Template.h"

#include "platform/report/ReportLimits.h"
#include "platform/values/Failure.h"
#include "platform/values/Files.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamReader>

namespace {

constexpr int deepestNesting = 40;
constexpr int mostIncludes = 200;
/// Of a template and all that it includes, each include counted anew. The largest shipped template has some
/// 7 KB and 150 elements with its includes. 20,000 small elements take some 60 MiB.
constexpr qint64 mostBytes = qint64(1) << 20;
constexpr int mostElements = 20'000;

/// The text of a template, decoded by its byte order mark or its first "<" in UTF-16 or UTF-32, else in the
/// encoding that its XML declaration names, else in UTF-8.
QString Decoded(const QByteArray& content, const QString& fileName)
{
    static const QRegularExpression declared(R"(^<\?xml\s[^>]*?encoding\s*=\s*["']([A-Za-z][\w.-]*)["'])");
    const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(content, u'<');
    QString encoding = QStringConverter::nameForEncoding(marked.value_or(QStringConverter::Utf8));
    if (!marked && content.startsWith("<?xml")) {
        const QRegularExpressionMatch match =
            declared.match(QString::fromLatin1(content.first(std::min(content.size(), qsizetype(1000)))));
        if (match.hasMatch())
            encoding = match.captured(1);
    }
    QStringDecoder decoder(encoding.toLatin1().constData());
    if (!decoder.isValid())
        throw Failure(QString("%1, line 1: the encoding %2 is unknown").arg(fileName, encoding));
    QString text = decoder.decode(content);
    if (decoder.hasError())
        throw Failure(QString("%1 is not written in %2").arg(fileName, encoding));
    return text;
}

/// The line of a document type declaration, or 0 when there is none. The reader expands what one declares,
/// entities and the defaults of attributes, before it says where it stands, even past the root's start or
/// end: templates of some hundred kilobytes grew to gigabytes. No template needs one.
int Line_Of_Document_Type(const QString& text)
{
    const qsizetype at = text.indexOf(u"<!DOCTYPE");
    return at < 0 ? 0 : static_cast<int>(QStringView(text).first(at).count(u'\n')) + 1;
}

bool Is_Attribute(const QString& name)
{
    static const QStringList known =
        QString("align as bold border by cols count empty file group head "
                "height if italic join keep label labels "
                "lines location margin name on orientation over pad page rule shade size "
                "span sum total type unless valign "
                "w where")
            .split(u' ');
    return known.contains(name);
}

class Reader {
public:
    Reader(const TemplateFinder& find, const ReportWatch& watch) : find(find), watch(watch) {}

    Element Read_File(const QString& fileName, const char* rootTag, int depth)
    {
        QFile file(find(fileName));
        // A pipe would keep the report waiting for a writer.
        if (file.exists())
            Check_Is_File(file.fileName());
        if (!file.open(QIODevice::ReadOnly))
            throw Failure(
                QString("Cannot open the report template %1: %2").arg(fileName, file.errorString()));
        // Read no further than the bound, which also holds a file that grows while it is read.
        const QByteArray content = file.read(mostBytes - bytesRead + 1);
        bytesRead += content.size();
        if (bytesRead > mostBytes)
            throw Failure(
                QString("The report template and its includes would be together longer than %1, at %2.")
                    .arg(QLocale::c().formattedDataSize(mostBytes, 0, QLocale::DataSizeIecFormat), fileName));
        // Handed over as text, which the reader takes as it is, whatever the declaration says.
        const QString text = Decoded(content, fileName);
        if (const int line = Line_Of_Document_Type(text))
            throw Failure(
                QString("%1, line %2: a template may not declare a document type").arg(fileName).arg(line));
        QXmlStreamReader xml(text);
        Element root;
        if (xml.readNextStartElement())
            root = Read_Element(xml, fileName, depth);
        while (!xml.atEnd())
            xml.readNext();
        if (xml.hasError())
            throw Failure(Place(xml, fileName) + ": " + xml.errorString());
        if (root.tag != rootTag)
            root.Fail(QString("the root must be <%1>").arg(rootTag));
        return root;
    }

private:
    static QString Place(const QXmlStreamReader& xml, const QString& fileName)
    {
        return QString("%1, line %2").arg(fileName).arg(xml.lineNumber());
    }

    Element Read_Element(QXmlStreamReader& xml, const QString& fileName, int depth)
    {
        Element element{.tag = xml.name().toString(), .place = Place(xml, fileName)};
        if (depth > deepestNesting)
            element.Fail("nested too deeply");
        if (++elements > mostElements)
            element.Fail(
                QString("the template and its includes would have more than %1 elements").arg(mostElements));
        watch.Check_Time();
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
            const QString name = attribute.name().toString();
            if (!Is_Attribute(name))
                element.Fail("unknown attribute " + name);
            element.attributes.insert(name, attribute.value().toString());
        }

        QStringList lines{QString()};
        while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::EndElement) {
            if (xml.isCharacters())
                lines.last() += xml.text();
            if (!xml.isStartElement())
                continue;
            Element child = Read_Element(xml, fileName, depth + 1);
            if (child.tag == "br")
                lines << QString();
            else if (child.tag == "include")
                Include(child, element, depth);
            else
                element.children.push_back(std::move(child));
        }
        for (QString& line : lines)
            line = line.simplified();
        element.text = lines.join(u'\n');
        return element;
    }

    void Include(const Element& include, Element& parent, int depth)
    {
        const QString fileName = include["file"];
        if (fileName.isEmpty() || fileName.contains(u'/'))
            include.Fail("an include must name a file of the same folder");
        if (++includes > mostIncludes)
            include.Fail("too many includes");
        for (Element& child : Read_File(fileName, "part", depth + 1).children)
            parent.children.push_back(std::move(child));
    }

    const TemplateFinder& find;
    const ReportWatch& watch;
    int includes = 0;
    qint64 bytesRead = 0;
    int elements = 0;
};

} // namespace

bool Element::Flag(const char* attribute, bool otherwise) const
{
    return Word(attribute, {"no", "yes"}, otherwise ? 1 : 0) == 1;
}

double Element::Number(const char* attribute, double otherwise) const
{
    if (!Has(attribute))
        return otherwise;
    bool isNumber = false;
    const double number = (*this)[attribute].remove("mm").toDouble(&isNumber);
    if (!isNumber || !(number >= 0 && number <= 1000))
        Fail(QString("%1 must be a number from 0 to 1000").arg(attribute));
    return number;
}

int Element::Word(const char* attribute, const QStringList& words, int otherwise) const
{
    if (!Has(attribute))
        return otherwise;
    if (!words.contains((*this)[attribute]))
        Fail(QString("%1 must be one of: %2").arg(attribute, words.join(", ")));
    return static_cast<int>(words.indexOf((*this)[attribute]));
}

void Element::Fail(const QString& problem) const
{
    throw Failure(place + ": " + problem);
}

Element Read_Template(const QString& fileName, const TemplateFinder& find, const ReportWatch& watch)
{
    return Reader(find, watch).Read_File(fileName, "report", 0);
}
