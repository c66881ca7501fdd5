// The sort dates of inbox messages: Gmail's "Date" header and Outlook's received time.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace MailDates {

// "Tue, 5 Mar 2024 09:30:00 -0300", with or without the weekday, read here; every other form
// the mail format allows (no seconds, "GMT", "EST", a two-digit year) is read by GMime's module
// (MailFormatModule). A trailing comment such as "(UTC)" is dropped first: many senders add one.
std::optional<QDateTime> fromHeader(const QString& text);
// "2024-03-05T12:30:00Z" or with a "+hh:mm" offset, as RFC 3339 writes it and Qt reads it:
// with or without its seconds and a fraction of them; a time without its zone is refused.
std::optional<QDateTime> fromInternetDateTime(const QString& text);

} // namespace MailDates
