/*
 * Converts a status to its stored string, and finds a status again by comparing the string with
 * each rawValue in turn.
 */
#include "NLTaskParsing/ParsedStatus.h"

namespace NLTaskParsing {

// These spellings, unaccented as they are, belong to the stored form: changing one makes records
// already written undecodable.
QString rawValue(ParsedStatus status)
{
    switch (status) {
    case ParsedStatus::inbox:
        return QStringLiteral("Inbox");
    case ParsedStatus::today:
        return QStringLiteral("Hoje");
    case ParsedStatus::upcoming:
        return QStringLiteral("Proximos");
    case ParsedStatus::completed:
        return QStringLiteral("Concluidos");
    }
    Q_UNREACHABLE();
}

std::optional<ParsedStatus> parsedStatusFromRaw(QStringView raw)
{
    for (const ParsedStatus status : allParsedStatuses) {
        if (raw == rawValue(status))
            return status;
    }
    return std::nullopt;
}

} // namespace NLTaskParsing
