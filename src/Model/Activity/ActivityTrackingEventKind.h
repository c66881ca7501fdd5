// What happened to tracking itself, stored as its raw string. Unlike the attribution
// enumerations, the raw strings are the case names in lower camel case.
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class ActivityTrackingEventKind {
    heartbeat,
    locked,
    unlocked,
    sleep,
    wake,
    idle,
    crashRecovery
};

constexpr std::array<std::pair<ActivityTrackingEventKind, std::u16string_view>, 7>
rawCases(ActivityTrackingEventKind)
{
    return {{
        {ActivityTrackingEventKind::heartbeat, u"heartbeat"},
        {ActivityTrackingEventKind::locked, u"locked"},
        {ActivityTrackingEventKind::unlocked, u"unlocked"},
        {ActivityTrackingEventKind::sleep, u"sleep"},
        {ActivityTrackingEventKind::wake, u"wake"},
        {ActivityTrackingEventKind::idle, u"idle"},
        {ActivityTrackingEventKind::crashRecovery, u"crashRecovery"},
    }};
}
