// What a task history entry records, stored as its raw string.
#pragma once

#include "Model/Common/RawValueEnum.h"

enum class IssueLogKind {
    created,
    statusChanged,
    trackedTime,
    manualTime,
    attributionChanged,
    note
};

template <> struct RawCases<IssueLogKind> {
    static constexpr std::array<RawCase<IssueLogKind>, 6> cases{{
        {IssueLogKind::created, u"created"},
        {IssueLogKind::statusChanged, u"statusChanged"},
        {IssueLogKind::trackedTime, u"trackedTime"},
        {IssueLogKind::manualTime, u"manualTime"},
        {IssueLogKind::attributionChanged, u"attributionChanged"},
        {IssueLogKind::note, u"note"},
    }};
};
