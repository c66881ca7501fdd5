#include "Integrations/Mail/MimeHeaders.h"

#include "Integrations/Mail/GMimeLibrary.h"

#include <QTimeZone>
#include <memory>
#include <mutex>

namespace MimeHeaders {

namespace {

QString withoutQuotes(const QString& text)
{
    const auto isTrimmed = [](QChar c) {
        return c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char(' ');
    };
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isTrimmed(text[first]))
        ++first;
    while (last > first && isTrimmed(text[last - 1]))
        --last;
    return text.mid(first, last - first);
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

} // namespace

void initialiseLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] { g_mime_init(); });
}

QString replyAddress(const QString& header)
{
    initialiseLibrary();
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

std::optional<QDateTime> date(const QString& header)
{
    initialiseLibrary();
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

} // namespace MimeHeaders
