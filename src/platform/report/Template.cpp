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

#include <algorithm>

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

/// The line of `at` in `text`.
int Line_At(const QString& text, qsizetype at)
{
    return static_cast<int>(QStringView(text).first(at).count(u'\n')) + 1;
}

/// The line of a document type that declares anything, or 0 when there is none. The reader expands what one
/// declares between its brackets, entities and the defaults of attributes, before it says where it stands,
/// even past the root's start or end: templates of some hundred kilobytes grew to gigabytes. No template
/// needs that, while some editors write a document type that only names the root, and perhaps an outside
/// file, which the reader never fetches. Wherever the reader can begin one, in whatever it is written, this
/// text stands, and each is judged.
int Line_Of_Declaring_Document_Type(const QString& text)
{
    // XML's own: blanks, a name, and an outside file's public and system names each in their quotes.
    static const QRegularExpression bare(
        R"re(<!DOCTYPE[ \t\r\n]+[^ \t\r\n\[\]<>"']+)re"
        R"re((?:[ \t\r\n]+(?:SYSTEM|PUBLIC[ \t\r\n]+(?:"[^"]*"|'[^']*'))[ \t\r\n]+(?:"[^"]*"|'[^']*'))?)re"
        R"re([ \t\r\n]*>)re");
    for (qsizetype at = text.indexOf(u"<!DOCTYPE"); at >= 0; at = text.indexOf(u"<!DOCTYPE", at + 1)) {
        if (!bare.match(text, at, QRegularExpression::NormalMatch,
                        QRegularExpression::AnchorAtOffsetMatchOption)
                 .hasMatch())
            return Line_At(text, at);
    }
    return 0;
}

/// Hands the XML reader a template a piece at a time, and refuses a tag that runs on past
/// `mostTagCharacters` before the reader has it whole: the reader compares each attribute of a tag with all
/// those before it, which took a minute for one of 140,000 short attributes. No template needs more than a
/// few attributes on one element, some 150 characters.
class TemplateXml {
public:
    TemplateXml(const QString& text, const QString& fileName) : text(text), fileName(fileName) {}

    QXmlStreamReader reader;

    /// As `QXmlStreamReader::readNext()` of the whole text.
    QXmlStreamReader::TokenType Next()
    {
        for (;;) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token != QXmlStreamReader::Invalid) {
                tokenEnd = reader.characterOffset();
                return token;
            }
            if (reader.error() != QXmlStreamReader::PrematureEndOfDocumentError || handed == text.size())
                return token;
            Refuse_A_Long_Tag();
            qsizetype piece = std::min(charactersAtOnce, text.size() - handed);
            if (text.at(handed + piece - 1).isHighSurrogate() && handed + piece < text.size())
                ++piece;
            reader.addData(text.sliced(handed, piece));
            handed += piece;
        }
    }

    /// As `QXmlStreamReader::readNextStartElement()`.
    bool Next_Start_Element()
    {
        while (Next() != QXmlStreamReader::Invalid) {
            if (reader.isEndElement() || reader.isEndDocument())
                return false;
            if (reader.isStartElement())
                return true;
        }
        return false;
    }

private:
    static constexpr int mostTagCharacters = 4096;
    static constexpr qsizetype charactersAtOnce = 1024;

    /// The reader has read all that it was handed and is in the middle of a token, which it may have begun
    /// with the last two characters of the token before: at the first "<" from there on, unless it is text.
    void Refuse_A_Long_Tag()
    {
        const qsizetype from = std::max<qsizetype>(tokenEnd - 2, 0);
        if (from != pendingFrom) {
            pendingFrom = from;
            lookedTo = from;
            tagAt = -1;
        }
        if (tagAt < 0) {
            tagAt = QStringView(text).first(handed).indexOf(u'<', lookedTo);
            lookedTo = tagAt < 0 ? handed : tagAt;
        }
        // A comment, processing instruction, character data or document type, or an end tag, is no start tag.
        if (tagAt < 0 || tagAt + 1 >= handed || QStringView(u"!?/").contains(text.at(tagAt + 1)))
            return;
        if (handed - tagAt > mostTagCharacters)
            throw Failure(QString("%1, line %2: a tag may not be longer than %3 characters")
                              .arg(fileName)
                              .arg(Line_At(text, tagAt))
                              .arg(mostTagCharacters));
    }

    const QString& text;
    const QString& fileName;
    qsizetype handed = 0;       ///< Of the text, to the reader.
    qsizetype tokenEnd = 0;     ///< Where the reader stood after the last whole token.
    qsizetype pendingFrom = -1; ///< Where the token that the reader is in the middle of may begin.
    qsizetype lookedTo = 0;     ///< How far from there a "<" has been looked for.
    qsizetype tagAt = -1;       ///< The first "<" from there, once it is found.
};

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
        if (const int line = Line_Of_Declaring_Document_Type(text))
            throw Failure(QString("%1, line %2: a template's document type may declare nothing")
                              .arg(fileName)
                              .arg(line));
        TemplateXml xml(text, fileName);
        Element root;
        if (xml.Next_Start_Element())
            root = Read_Element(xml, fileName, depth);
        while (!xml.reader.atEnd())
            xml.Next();
        if (xml.reader.hasError())
            throw Failure(Place(xml.reader, fileName) + ": " + xml.reader.errorString());
        if (root.tag != rootTag)
            root.Fail(QString("the root must be <%1>").arg(rootTag));
        return root;
    }

private:
    static QString Place(const QXmlStreamReader& xml, const QString& fileName)
    {
        return QString("%1, line %2").arg(fileName).arg(xml.lineNumber());
    }

    Element Read_Element(TemplateXml& xml, const QString& fileName, int depth)
    {
        Element element{.tag = xml.reader.name().toString(), .place = Place(xml.reader, fileName)};
        if (depth > deepestNesting)
            element.Fail("nested too deeply");
        if (++elements > mostElements)
            element.Fail(
                QString("the template and its includes would have more than %1 elements").arg(mostElements));
        watch.Check_Time();
        for (const QXmlStreamAttribute& attribute : xml.reader.attributes()) {
            const QString name = attribute.name().toString();
            if (!Is_Attribute(name))
                element.Fail("unknown attribute " + name);
            element.attributes.insert(name, attribute.value().toString());
        }

        QStringList lines{QString()};
        while (!xml.reader.atEnd() && xml.Next() != QXmlStreamReader::EndElement) {
            if (xml.reader.isCharacters())
                lines.last() += xml.reader.text();
            if (!xml.reader.isStartElement())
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
