// The one reader of internet date-times (RFC 3339, as mail, calendar and task services write
// them): a full date, "T", a time with or without its seconds and any fraction of them, and a
// zone of "Z" or an offset as "+hh:mm" or "+hhmm" (Jira's). Letter case does not matter, and
// 24:00:00 is the end of its day, as Qt reads it. A time without a zone is refused (Qt's own
// reader would take it as this computer's), and so is a date alone.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace Platform::InternetDateTime {

// The instant, in UTC.
std::optional<QDateTime> read(const QString& text);

} // namespace Platform::InternetDateTime
