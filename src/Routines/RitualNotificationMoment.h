// The four daily ritual moments, with the fixed texts of their notifications. A moment's
// identifier is both the request identifier of its daily notification and the routine id of
// its occurrence records.
#pragma once

#include <QString>
#include <array>
#include <string_view>
#include <utility>

enum class RitualNotificationMoment { morning, reading, afternoon, evening };

constexpr std::array<std::pair<RitualNotificationMoment, std::u16string_view>, 4>
rawCases(RitualNotificationMoment)
{
    return {{
        {RitualNotificationMoment::morning, u"morning"},
        {RitualNotificationMoment::reading, u"reading"},
        {RitualNotificationMoment::afternoon, u"afternoon"},
        {RitualNotificationMoment::evening, u"evening"},
    }};
}

// "ovvelmo.ritual." and the raw value.
QString identifier(RitualNotificationMoment moment);
QString title(RitualNotificationMoment moment);
QString body(RitualNotificationMoment moment);

inline size_t qHash(RitualNotificationMoment moment, size_t seed = 0)
{
    return ::qHash(int(moment), seed);
}
