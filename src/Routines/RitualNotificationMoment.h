// The four daily ritual moments, with the fixed texts of their notifications. A moment's
// identifier is both the request identifier of its daily notification and the routine id of
// its occurrence records.
#pragma once

#include "Model/Common/RawValueEnum.h"

enum class RitualNotificationMoment { morning, reading, afternoon, evening };

template <> struct RawCases<RitualNotificationMoment> {
    static constexpr std::array<RawCase<RitualNotificationMoment>, 4> cases{{
        {RitualNotificationMoment::morning, u"morning"},
        {RitualNotificationMoment::reading, u"reading"},
        {RitualNotificationMoment::afternoon, u"afternoon"},
        {RitualNotificationMoment::evening, u"evening"},
    }};
};

// "ovvelmo.ritual." and the raw value.
QString identifier(RitualNotificationMoment moment);
QString title(RitualNotificationMoment moment);
QString body(RitualNotificationMoment moment);

inline size_t qHash(RitualNotificationMoment moment, size_t seed = 0)
{
    return ::qHash(int(moment), seed);
}
