#include "core/StoredText.h"

#include <QList>

namespace {

// Takes every Latin letter out of the range in which the database ignores case.
constexpr int shift = 0x100;

// Characters are counted without the surrogates and go round at the end, so that none is lost.
constexpr int firstSurrogate = 0xD800;
constexpr int surrogates = 0x800;
constexpr int characters = 0x110000 - surrogates;

QString Shifted(const QString& text, int by)
{
    std::u32string codes = text.toStdU32String();
    for (char32_t& code : codes) {
        const int from = static_cast<int>(code);
        const int to = ((from < firstSurrogate ? from : from - surrogates) + by + characters) % characters;
        code = to < firstSurrogate ? to : to + surrogates;
    }
    return QString::fromStdU32String(codes);
}

} // namespace

QString Encode_Text(const QString& text)
{
    return Shifted(text.trimmed(), shift);
}

QString Decode_Text(const QString& stored)
{
    return Shifted(stored, -shift);
}
