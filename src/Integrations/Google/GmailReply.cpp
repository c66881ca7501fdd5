/*
 * Builds the pieces of a reply from a received message's summary. replyMIME takes the address and
 * subject from the two functions before it, passes each header value through headerValue, and
 * leaves the layout of the message to the shared mail format. rawText then makes the bytes fit for
 * a JSON text.
 */
#include "Integrations/Google/GmailReply.h"

#include "Integrations/Mail/MailFormatModule.h"

namespace GmailReply {

namespace {

// One line, whatever the received value held.
QByteArray headerValue(QString value)
{
    value.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value.toUtf8();
}

} // namespace

QString replyAddress(const GmailMessageSummary& message)
{
    return MailFormatModule::shared().replyAddress(message.replyTo.isEmpty() ? message.from
                                                                             : message.replyTo);
}

QString replySubject(const GmailMessageSummary& message)
{
    const QString subject = message.subject.trimmed();
    // Trimming comes first, so "  RE: Oi" stays "RE: Oi", while a blank subject becomes "Re: (sem
    // assunto)".
    if (subject.toLower().startsWith(QLatin1String("re:")))
        return subject;
    return QStringLiteral("Re: ") + (subject.isEmpty() ? QStringLiteral("(sem assunto)") : subject);
}

std::optional<QByteArray> replyMIME(const GmailMessageSummary& message, const QString& body)
{
    MailReplyFields fields;
    fields.to = headerValue(replyAddress(message));
    fields.subject = headerValue(replySubject(message));
    // Without a message id neither threading header is set, even when the message had references.
    if (!message.messageID.isEmpty()) {
        fields.inReplyTo = headerValue(message.messageID);
        QStringList references;
        // Oldest first, the answered message last: "<a> <b>" and "<c>" give "<a> <b> <c>".
        for (const QString& id : {message.references, message.messageID})
            if (!id.trimmed().isEmpty())
                references.push_back(id);
        fields.references = headerValue(references.join(QLatin1Char(' ')));
    }
    // Text goes in its canonical form, every line ending in CR LF; a lone CR stays.
    QString text = body;
    // Existing CR LF pairs shrink to LF first; otherwise the next step would turn them into CR CR
    // LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    fields.body = text.toUtf8();
    return MailFormatModule::shared().reply(fields);
}

QString rawText(const QByteArray& message)
{
    return QString::fromLatin1(
        message.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace GmailReply
