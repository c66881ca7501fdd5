// The list a proposed task goes to, stored by the same raw strings as a task's status.
#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace NLTaskParsing {

enum class ParsedStatus { inbox, today, upcoming, completed };

inline constexpr std::array allParsedStatuses = {ParsedStatus::inbox, ParsedStatus::today,
                                                 ParsedStatus::upcoming, ParsedStatus::completed};

QString rawValue(ParsedStatus status);

// Exact, case-sensitive match; any other text names no status.
std::optional<ParsedStatus> parsedStatusFromRaw(QStringView raw);

} // namespace NLTaskParsing
