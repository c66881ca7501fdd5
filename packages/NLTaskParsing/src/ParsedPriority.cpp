/*
 * Converts a priority to its stored string and back, with rawValue as the one place where the
 * strings are spelled.
 */
#include "NLTaskParsing/ParsedPriority.h"

namespace NLTaskParsing {

QString rawValue(ParsedPriority priority)
{
    switch (priority) {
    case ParsedPriority::low:
        return QStringLiteral("Baixa");
    case ParsedPriority::medium:
        return QStringLiteral("Media");
    case ParsedPriority::high:
        return QStringLiteral("Alta");
    case ParsedPriority::urgent:
        return QStringLiteral("Urgente");
    }
    Q_UNREACHABLE();
}

std::optional<ParsedPriority> parsedPriorityFromRaw(QStringView raw)
{
    // A priority missing from this array could still be written, but its string would not be
    // recognised here.
    for (const ParsedPriority priority : allParsedPriorities) {
        if (raw == rawValue(priority))
            return priority;
    }
    return std::nullopt;
}

} // namespace NLTaskParsing
