// Turns the user's answer to a notification into its effects: every answer but those to a
// Bible passage (or to a category not ours) is recorded as a decision; in the routine
// category "Feito", "Adiar" and any other answer mark the occurrence done, snoozed for 900 s
// or unanswered, after closing the unanswered occurrences of earlier days; every "Adiar"
// posts a copy of the notification 900 s later. What "Escolher tarefa" asks of the
// application (the Today screen, in front) is returned to the caller, which owns navigation.
//
// A snoozed copy's identifier is the answered one, ".snooze." and the whole seconds since 1970
// of the answer; its user info carries the new time (and, for a routine, the occurrence id).
// Main thread only; never fails: a write or an add that fails loses only itself.
#pragma once

#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Defaults/UserDefaults.h"

#include <QDateTime>
#include <QVariant>

namespace Platform {
class UserNotificationCenter;
struct NotificationResponse;
} // namespace Platform

struct NotificationActionOutcome {
    bool chooseTaskRequested = false;
};

namespace NotificationActionHandler {

constexpr double snoozeSeconds = 900;
// How far from the notification's time a pending occurrence of its routine may be to be the
// one answered, when the notification names none.
constexpr double occurrenceTolerance = 21600;

NotificationActionOutcome
handle(const Platform::NotificationResponse& response, Platform::UserNotificationCenter& center,
       const QDateTime& now, const TaskCalendar& calendar = TaskCalendar::current(),
       Platform::UserDefaults& defaults = Platform::UserDefaults::standard());

// A user-info time: a number of seconds since 1970; anything else gives `fallback`.
QDateTime date(const QVariant& value, const QDateTime& fallback);

} // namespace NotificationActionHandler
