#include "Model/Rules/DurationTriggerValue.h"

#include <limits>

std::optional<qint64> durationTriggerMinutes(const QString& value)
{
    const QString trimmed = value.trimmed();
    const qsizetype digitsFrom = trimmed.startsWith(u'+') || trimmed.startsWith(u'-') ? 1 : 0;
    if (trimmed.size() == digitsFrom)
        return std::nullopt;
    for (qsizetype i = digitsFrom; i < trimmed.size(); ++i) {
        if (trimmed[i] < u'0' || trimmed[i] > u'9')
            return std::nullopt;
    }
    // toLongLong refuses a leading "+", so the sign is read here.
    bool ok = false;
    const qint64 minutes = trimmed.mid(digitsFrom).toLongLong(&ok);
    if (!ok) {
        // Only the magnitude of the smallest number overflows its positive reading.
        if (trimmed == QStringLiteral("-9223372036854775808"))
            return std::numeric_limits<qint64>::min();
        return std::nullopt;
    }
    return trimmed.startsWith(u'-') ? -minutes : minutes;
}
