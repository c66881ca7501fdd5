// The readers of the providers' timestamps.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace ExternalTaskDateParser {

// An internet date-time as the providers write it, Jira's "+0000" offsets among them
// (Platform::InternetDateTime); the text is read as it is, untrimmed.
std::optional<QDateTime> parse(const QString& text);

} // namespace ExternalTaskDateParser
