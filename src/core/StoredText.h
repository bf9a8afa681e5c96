#pragma once

#include <QString>

/// The stored form of firm and user names: trimmed, with every code point shifted. It is no secret.
[[nodiscard]] QString Encode_Text(const QString& text);
[[nodiscard]] QString Decode_Text(const QString& stored);
