// The mail format through GMime, the module's one entry (MailFormatModule loads the module and
// makes the format through it). GMime is set up on the first call of any thread.
#include "Integrations/Mail/GMimeLibrary.h"
#include "Integrations/Mail/MailFormat.h"
#include "Platform/Core/EdgeTrimmed.h"

#include <QTimeZone>
#include <memory>
#include <mutex>

namespace {

QString withoutQuotes(const QString& text)
{
    return Platform::edgeTrimmed(text, [](QChar c) {
        return c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char(' ');
    });
}

// Every mailbox of `list` in order, a group's members where the group stands.
void collectMailboxes(InternetAddressList* list, QStringList& addresses)
{
    const int count = internet_address_list_length(list);
    for (int index = 0; index < count; ++index) {
        InternetAddress* address = internet_address_list_get_address(list, index);
        if (INTERNET_ADDRESS_IS_GROUP(address)) {
            collectMailboxes(internet_address_group_get_members(INTERNET_ADDRESS_GROUP(address)),
                             addresses);
        } else if (INTERNET_ADDRESS_IS_MAILBOX(address)) {
            const char* mailbox =
                internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(address));
            if (mailbox)
                addresses.push_back(withoutQuotes(QString::fromUtf8(mailbox)));
        }
    }
}

template <class T> struct GObjectRelease {
    void operator()(T* object) const { g_object_unref(object); }
};
template <class T> using Owned = std::unique_ptr<T, GObjectRelease<T>>;

class GMimeMailFormat final : public MailFormat {
public:
    GMimeMailFormat()
    {
        static std::once_flag once;
        std::call_once(once, [] { g_mime_init(); });
    }

    QString replyAddress(const QString& header) override
    {
        QStringList mailboxes;
        std::unique_ptr<InternetAddressList, decltype(&g_object_unref)> list(
            internet_address_list_parse(nullptr, header.toUtf8().constData()), g_object_unref);
        if (list)
            collectMailboxes(list.get(), mailboxes);
        mailboxes.removeAll(QString());
        for (const QString& mailbox : mailboxes)
            if (mailbox.contains(QLatin1Char('@')))
                return mailbox;
        return mailboxes.isEmpty() ? withoutQuotes(header) : mailboxes.first();
    }

    std::optional<QDateTime> date(const QString& header) override
    {
        std::unique_ptr<GDateTime, decltype(&g_date_time_unref)> decoded(
            g_mime_utils_header_decode_date(header.toUtf8().constData()), g_date_time_unref);
        if (!decoded)
            return std::nullopt;
        const QDateTime moment = QDateTime::fromSecsSinceEpoch(
            g_date_time_to_unix(decoded.get()),
            QTimeZone(int(g_date_time_get_utc_offset(decoded.get()) / G_TIME_SPAN_SECOND)));
        if (!moment.isValid())
            return std::nullopt;
        return moment;
    }

    std::optional<QByteArray> reply(const MailReplyFields& fields) override
    {
        Owned<GMimeMessage> mime(g_mime_message_new(FALSE));
        g_mime_message_add_mailbox(mime.get(), GMIME_ADDRESS_TYPE_TO, nullptr,
                                   fields.to.constData());
        g_mime_message_set_subject(mime.get(), fields.subject.constData(), "utf-8");
        GMimeObject* headers = GMIME_OBJECT(mime.get());
        if (!fields.inReplyTo.isEmpty())
            g_mime_object_set_header(headers, "In-Reply-To", fields.inReplyTo.constData(), nullptr);
        if (!fields.references.isEmpty())
            g_mime_object_set_header(headers, "References", fields.references.constData(), nullptr);
        Owned<GMimeTextPart> part(g_mime_text_part_new_with_subtype("plain"));
        g_mime_object_set_content_type_parameter(GMIME_OBJECT(part.get()), "charset", "utf-8");
        Owned<GMimeStream> content(
            g_mime_stream_mem_new_with_buffer(fields.body.constData(), fields.body.size()));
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
        if (g_mime_object_write_to_stream(GMIME_OBJECT(mime.get()), options.get(), out.get()) < 0)
            return std::nullopt;
        const GByteArray* written = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(out.get()));
        return QByteArray(reinterpret_cast<const char*>(written->data), qsizetype(written->len));
    }
};

} // namespace

// The caller owns the format and keeps the module loaded while it lives.
extern "C" Q_DECL_EXPORT MailFormat* orvMakeMailFormat()
{
    return new GMimeMailFormat;
}
