// The readers of the providers' timestamps.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace ExternalTaskDateParser {

// An internet date-time (RFC 3339: the full date, "T", the full time, a zone of "Z" or
// "+hh:mm"), with fractional seconds or without.
std::optional<QDateTime> internetDateTime(const QString& text);
// An internet date-time, else the fixed form "yyyy-MM-dd'T'HH:mm:ss.SSSZ", whose offset has four
// digits ("+0000").
// The text is read as it is, untrimmed.
std::optional<QDateTime> parse(const QString& text);

} // namespace ExternalTaskDateParser
