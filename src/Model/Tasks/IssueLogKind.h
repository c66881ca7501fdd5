// What a task history entry records, stored as its raw string.
#pragma once

#include <array>
#include <string_view>
#include <utility>

// The kinds a history entry can have. Each needs its own row in rawCases: IssueEventLog writes the
// row's string and, on reading, takes a string it cannot match for a note.
enum class IssueLogKind {
    created,
    statusChanged,
    trackedTime,
    manualTime,
    attributionChanged,
    note
};

// The array size is written out, so a new kind needs the 6 raised along with its row.
constexpr std::array<std::pair<IssueLogKind, std::u16string_view>, 6> rawCases(IssueLogKind)
{
    return {{
        {IssueLogKind::created, u"created"},
        {IssueLogKind::statusChanged, u"statusChanged"},
        {IssueLogKind::trackedTime, u"trackedTime"},
        {IssueLogKind::manualTime, u"manualTime"},
        {IssueLogKind::attributionChanged, u"attributionChanged"},
        {IssueLogKind::note, u"note"},
    }};
}
