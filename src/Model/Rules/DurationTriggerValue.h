// The minutes of a duration trigger, written as decimal text: trimmed, an optional sign and
// ASCII digits within a signed 64-bit integer. Anything else is no number.
#pragma once

#include <QString>
#include <optional>

std::optional<qint64> durationTriggerMinutes(const QString& value);
