/*
 * Turns one part tree into text by depth-first recursion, decoding a part's own data before its
 * children are looked at.
 */
#include "Integrations/Google/GmailMessageText.h"

#include "Integrations/Mail/MailBodyText.h"

#include <QStringDecoder>

namespace GmailMessageText {

std::optional<QString> decodedData(const QString& data)
{
    const QByteArray base64 = data.toLatin1();
    // A character outside Latin-1 is lost in the conversion, so the round trip no longer equals
    // the input and the data is refused.
    if (QString::fromLatin1(base64) != data)
        return std::nullopt;
    const auto bytes = QByteArray::fromBase64Encoding(
        base64, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        return std::nullopt;
    // Stateless makes a character cut off at the end an error instead of keeping it for a next
    // call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(*bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

QString readableText(const std::optional<GmailWire::Part>& part)
{
    if (!part)
        return {};
    const std::optional<QString> decoded = part->data ? decodedData(*part->data) : std::nullopt;
    if (part->mimeType == QStringLiteral("text/plain") && decoded)
        return *decoded;
    QStringList children;
    for (const GmailWire::Part& child : part->parts) {
        const QString text = readableText(child);
        if (!text.isEmpty())
            children.push_back(text);
    }
    // Text found in children wins over the part's own data: "A", "" and "B" give "A", an empty
    // line, then "B".
    if (!children.isEmpty())
        return children.join(QStringLiteral("\n\n"));
    if (part->mimeType == QStringLiteral("text/html")) {
        if (!part->data)
            return {};
        if (decoded)
            return MailBodyText::fromHtml(*decoded);
    }
    return decoded.value_or(QString());
}

} // namespace GmailMessageText
