// The user's choice for one ritual moment: whether it notifies, and at what time of day.
#pragma once

#include <QtGlobal>

struct RitualPreference {
    bool isEnabled = true;
    qint64 hour = 0;   // 0-23
    qint64 minute = 0; // 0-59

    bool operator==(const RitualPreference&) const = default;
};
