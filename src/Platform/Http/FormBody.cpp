/*
 * Encodes each name and value before joining them, so an "&" or "=" inside a value cannot be taken
 * for a separator.
 */
#include "Platform/Http/FormBody.h"

#include "Platform/Core/WordCharacter.h"

namespace Platform::FormBody {

QByteArray percentEncoded(const QString& text)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray encoded;
    // Goes by whole code points, as a character beyond U+FFFF is two UTF-16 units that must be
    // classified together.
    for (const char32_t codePoint : text.toUcs4()) {
        const QByteArray utf8 = QString::fromUcs4(&codePoint, 1).toUtf8();
        if (Platform::isWordCharacter(codePoint)) {
            encoded += utf8;
            continue;
        }
        for (const char byte : utf8) {
            // char may be signed, and a byte such as 0xC3 would then shift to a negative index
            // into hex.
            const auto value = static_cast<unsigned char>(byte);
            encoded += '%';
            encoded += hex[value >> 4];
            encoded += hex[value & 0x0f];
        }
    }
    return encoded;
}

QByteArray encode(const Fields& fields)
{
    QByteArray body;
    for (const auto& [name, value] : fields) {
        if (!body.isEmpty())
            body += '&';
        body += percentEncoded(name) + '=' + percentEncoded(value);
    }
    return body;
}

} // namespace Platform::FormBody
