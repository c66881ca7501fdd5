/*
 * Decodes Graph's JSON in two steps: the bytes are parsed, then a decoder walks the document and
 * notes type errors as it goes. The public functions ask the root decoder once at the end whether
 * all reads succeeded, so the helpers return plain values without checking. Those values must not
 * be used before that final check.
 */
#include "Integrations/Microsoft/OutlookMessageDecoding.h"

#include "Integrations/Mail/MailBodyText.h"
#include "Integrations/Microsoft/BlankTrimmed.h"
#include "Platform/Core/Result.h"
#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonParser.h"

using Platform::failure;
using Platform::JsonDecoder;

namespace OutlookMessageDecoding {

namespace {

// Absent members give no value, which lets each caller choose its own fallback.
std::optional<QString> optionalText(const JsonDecoder& object, QStringView key)
{
    if (const auto member = object.optionalMember(key))
        return member->string();
    return std::nullopt;
}

// Keeps "no sender" apart from "a sender without an address object". formatSender turns both into
// empty text.
std::optional<Sender> sender(const JsonDecoder& message)
{
    const auto from = message.optionalMember(u"from");
    if (!from)
        return std::nullopt;
    Sender decoded;
    if (const auto address = from->optionalMember(u"emailAddress"))
        decoded.emailAddress = Sender::EmailAddress{optionalText(*address, u"name"),
                                                    optionalText(*address, u"address")};
    return decoded;
}

struct Header {
    QString name;
    QString value;
};

// The first value of a header named `name` in any letter case; empty when there is none.
QString headerValue(const QList<Header>& headers, QStringView name)
{
    // The first match wins, so a repeated header contributes only its first value.
    for (const Header& header : headers)
        if (header.name.compare(name, Qt::CaseInsensitive) == 0)
            return header.value;
    return {};
}

OutlookMessageSummary summary(const JsonDecoder& message)
{
    // The header list may be missing, which leaves both unsubscribe texts empty. An entry that is
    // there must have a name and a value, since both are read as required members.
    QList<Header> headers;
    if (const auto list = message.optionalMember(u"internetMessageHeaders"))
        for (qsizetype i = 0, count = list->count(); i < count; ++i) {
            const JsonDecoder header = list->element(i);
            headers.push_back({header.member(u"name").string(), header.member(u"value").string()});
        }
    std::optional<bool> isRead;
    if (const auto flag = message.optionalMember(u"isRead"))
        isRead = flag->boolean();
    // Only the id is required; the other texts have fallbacks. The subject's fallback covers an
    // absent subject, so an empty string stays empty. A message counts as unread only when isRead
    // is present and false; without the flag it counts as read.
    return OutlookMessageSummary{
        .id = message.member(u"id").string(),
        .conversationId = optionalText(message, u"conversationId").value_or(QString()),
        .from = formatSender(sender(message)),
        .subject = optionalText(message, u"subject").value_or(QStringLiteral("(sem assunto)")),
        .snippet = optionalText(message, u"bodyPreview").value_or(QString()),
        .date = optionalText(message, u"receivedDateTime").value_or(QString()),
        .webLink = optionalText(message, u"webLink").value_or(QString()),
        .unread = isRead.has_value() && !*isRead,
        .unsubscribe = headerValue(headers, u"List-Unsubscribe"),
        .unsubscribePost = headerValue(headers, u"List-Unsubscribe-Post"),
    };
}

} // namespace

Platform::Result<QList<OutlookMessageSummary>, MicrosoftError>
decodeMessages(const QByteArray& body)
{
    const MicrosoftError unreadable = MicrosoftError::network(QStringLiteral("resposta ilegível"));
    const auto parsed = Platform::parseJson(body);
    if (!parsed)
        return failure(unreadable);
    const JsonDecoder document(parsed.value());
    QList<OutlookMessageSummary> messages;
    if (const auto list = document.optionalMember(u"value"))
        for (qsizetype i = 0, count = list->count(); i < count; ++i)
            messages.push_back(summary(list->element(i)));
    // Checked after the loop because the errors gather in the decoder while the messages are read.
    // A document without "value" passes and gives an empty list.
    if (!document.ok())
        return failure(unreadable);
    return messages;
}

QString decodeBody(const QByteArray& body)
{
    const auto parsed = Platform::parseJson(body);
    if (!parsed)
        return {};
    const JsonDecoder document(parsed.value());
    std::optional<QString> contentType;
    std::optional<QString> content;
    if (const auto messageBody = document.optionalMember(u"body")) {
        contentType = optionalText(*messageBody, u"contentType");
        content = optionalText(*messageBody, u"content");
    }
    const std::optional<QString> preview = optionalText(document, u"bodyPreview");
    if (!document.ok())
        return {};
    // Missing or empty content falls through to the preview. The content type is compared in lower
    // case, so "HTML" and "html" both go through the HTML conversion; other types are taken as
    // plain text.
    if (content && !content->isEmpty()) {
        if (contentType && contentType->toLower() == QLatin1String("html"))
            return MailBodyText::fromHtml(*content).trimmed();
        return content->trimmed();
    }
    return preview.value_or(QString()).trimmed();
}

QString formatSender(const std::optional<Sender>& from)
{
    if (!from || !from->emailAddress)
        return {};
    // Trimming comes before the emptiness tests, so a name of blanks counts as missing and the
    // address stands alone, without angle brackets.
    const QString name = blankTrimmed(from->emailAddress->name.value_or(QString()));
    const QString address = blankTrimmed(from->emailAddress->address.value_or(QString()));
    if (!name.isEmpty() && !address.isEmpty())
        return name + QStringLiteral(" <") + address + QLatin1Char('>');
    return name.isEmpty() ? address : name;
}

} // namespace OutlookMessageDecoding
