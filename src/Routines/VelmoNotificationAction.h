// The buttons of the application's notifications, by the action identifier a response
// carries back. A click on the notification itself and a dismissal arrive with the centre's
// own identifiers, which are none of these.
#pragma once

#include "Routines/VelmoNotificationCategory.h"

#include <QString>
#include <array>
#include <string_view>
#include <utility>

enum class VelmoNotificationAction {
    routineDone,
    routineSnooze,
    taskOpen,
    taskSnooze,
    messageUrgent,
    messageNormal,
    messageIrrelevant,
    focusReturn,
    focusIntentional,
    focusSnooze,
    noTaskChoose,
    noTaskIntentional,
    noTaskSnooze,
    ruleReview,
    ruleIgnore
};

constexpr std::array<std::pair<VelmoNotificationAction, std::u16string_view>, 15>
rawCases(VelmoNotificationAction)
{
    return {{
        {VelmoNotificationAction::routineDone, u"ovvelmo.action.routine.done"},
        {VelmoNotificationAction::routineSnooze, u"ovvelmo.action.routine.snooze"},
        {VelmoNotificationAction::taskOpen, u"ovvelmo.action.task.open"},
        {VelmoNotificationAction::taskSnooze, u"ovvelmo.action.task.snooze"},
        {VelmoNotificationAction::messageUrgent, u"ovvelmo.action.message.urgent"},
        {VelmoNotificationAction::messageNormal, u"ovvelmo.action.message.normal"},
        {VelmoNotificationAction::messageIrrelevant, u"ovvelmo.action.message.irrelevant"},
        {VelmoNotificationAction::focusReturn, u"ovvelmo.action.focus.return"},
        {VelmoNotificationAction::focusIntentional, u"ovvelmo.action.focus.intentional"},
        {VelmoNotificationAction::focusSnooze, u"ovvelmo.action.focus.snooze"},
        {VelmoNotificationAction::noTaskChoose, u"ovvelmo.action.no-task.choose"},
        {VelmoNotificationAction::noTaskIntentional, u"ovvelmo.action.no-task.intentional"},
        {VelmoNotificationAction::noTaskSnooze, u"ovvelmo.action.no-task.snooze"},
        {VelmoNotificationAction::ruleReview, u"ovvelmo.action.rule.review"},
        {VelmoNotificationAction::ruleIgnore, u"ovvelmo.action.rule.ignore"},
    }};
}

// The button's text. Several snooze buttons share "Adiar"; only the identifier tells them
// apart.
QString title(VelmoNotificationAction action);
// Choosing the button brings the application to the front.
bool isForeground(VelmoNotificationAction action);
// The category whose notifications show the button.
VelmoNotificationCategory category(VelmoNotificationAction action);
