// The priority a capture parser proposes, stored by the same raw strings as a task's priority.
#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace NLTaskParsing {

enum class ParsedPriority { low, medium, high, urgent };

inline constexpr std::array allParsedPriorities = {ParsedPriority::low, ParsedPriority::medium,
                                                   ParsedPriority::high, ParsedPriority::urgent};

QString rawValue(ParsedPriority priority);

// Exact, case-sensitive match; any other text names no priority.
std::optional<ParsedPriority> parsedPriorityFromRaw(QStringView raw);

} // namespace NLTaskParsing
