// What happened to tracking itself, stored as its raw string. Unlike the attribution
// enumerations, the raw strings are the case names in lower camel case.
#pragma once

#include "Model/Common/RawValueEnum.h"

enum class ActivityTrackingEventKind {
    heartbeat,
    locked,
    unlocked,
    sleep,
    wake,
    idle,
    crashRecovery
};

template <> struct RawCases<ActivityTrackingEventKind> {
    static constexpr std::array<RawCase<ActivityTrackingEventKind>, 7> cases{{
        {ActivityTrackingEventKind::heartbeat, u"heartbeat"},
        {ActivityTrackingEventKind::locked, u"locked"},
        {ActivityTrackingEventKind::unlocked, u"unlocked"},
        {ActivityTrackingEventKind::sleep, u"sleep"},
        {ActivityTrackingEventKind::wake, u"wake"},
        {ActivityTrackingEventKind::idle, u"idle"},
        {ActivityTrackingEventKind::crashRecovery, u"crashRecovery"},
    }};
};
