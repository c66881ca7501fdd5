#include "Integrations/Google/GmailReply.h"

#include "Integrations/Mail/GMimeLibrary.h"
#include "Integrations/Mail/MimeHeaders.h"

#include <memory>

namespace GmailReply {

namespace {

// One line, whatever the received value held.
QByteArray headerValue(QString value)
{
    value.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value.toUtf8();
}

template <class T> struct GObjectRelease {
    void operator()(T* object) const { g_object_unref(object); }
};
template <class T> using Owned = std::unique_ptr<T, GObjectRelease<T>>;

} // namespace

QString replyAddress(const GmailMessageSummary& message)
{
    return MimeHeaders::replyAddress(message.replyTo.isEmpty() ? message.from : message.replyTo);
}

QString replySubject(const GmailMessageSummary& message)
{
    const QString subject = message.subject.trimmed();
    if (subject.toLower().startsWith(QLatin1String("re:")))
        return subject;
    return QStringLiteral("Re: ") + (subject.isEmpty() ? QStringLiteral("(sem assunto)") : subject);
}

QByteArray replyMIME(const GmailMessageSummary& message, const QString& body)
{
    MimeHeaders::initialiseLibrary();
    Owned<GMimeMessage> mime(g_mime_message_new(FALSE));
    g_mime_message_add_mailbox(mime.get(), GMIME_ADDRESS_TYPE_TO, nullptr,
                               headerValue(replyAddress(message)).constData());
    g_mime_message_set_subject(mime.get(), headerValue(replySubject(message)).constData(), "utf-8");
    if (!message.messageID.isEmpty()) {
        GMimeObject* headers = GMIME_OBJECT(mime.get());
        g_mime_object_set_header(headers, "In-Reply-To", headerValue(message.messageID).constData(),
                                 nullptr);
        QStringList references;
        for (const QString& id : {message.references, message.messageID})
            if (!id.trimmed().isEmpty())
                references.push_back(id);
        if (!references.isEmpty())
            g_mime_object_set_header(headers, "References",
                                     headerValue(references.join(QLatin1Char(' '))).constData(),
                                     nullptr);
    }

    // Text goes in its canonical form, every line ending in CR LF; a lone CR stays.
    QString text = body;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    const QByteArray bytes = text.toUtf8();
    Owned<GMimeTextPart> part(g_mime_text_part_new_with_subtype("plain"));
    g_mime_object_set_content_type_parameter(GMIME_OBJECT(part.get()), "charset", "utf-8");
    Owned<GMimeStream> content(g_mime_stream_mem_new_with_buffer(bytes.constData(), bytes.size()));
    Owned<GMimeDataWrapper> wrapper(
        g_mime_data_wrapper_new_with_stream(content.get(), GMIME_CONTENT_ENCODING_DEFAULT));
    g_mime_part_set_content(GMIME_PART(part.get()), wrapper.get());
    // Base64 carries the text exactly, without a final line break of its own, in seven bits.
    g_mime_part_set_content_encoding(GMIME_PART(part.get()), GMIME_CONTENT_ENCODING_BASE64);
    g_mime_message_set_mime_part(mime.get(), GMIME_OBJECT(part.get()));

    std::unique_ptr<GMimeFormatOptions, decltype(&g_mime_format_options_free)> options(
        g_mime_format_options_new(), g_mime_format_options_free);
    g_mime_format_options_set_newline_format(options.get(), GMIME_NEWLINE_FORMAT_DOS);
    Owned<GMimeStream> out(g_mime_stream_mem_new());
    g_mime_object_write_to_stream(GMIME_OBJECT(mime.get()), options.get(), out.get());
    const GByteArray* written = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(out.get()));
    return QByteArray(reinterpret_cast<const char*>(written->data), qsizetype(written->len));
}

QString rawText(const QByteArray& message)
{
    return QString::fromLatin1(
        message.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace GmailReply
