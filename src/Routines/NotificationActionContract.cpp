/*
 * Builds the notification categories from the enumerations of categories and actions. An action
 * gets its button by being listed in allCases and mapped to a category, and the buttons keep the
 * order of that list.
 */
#include "Routines/NotificationActionContract.h"

#include "Model/Common/RawValueEnum.h"
#include "Routines/VelmoNotificationAction.h"

namespace NotificationActionContract {

namespace {

Platform::NotificationAction platformAction(VelmoNotificationAction action)
{
    return {rawValue(action), title(action), isForeground(action)};
}

Platform::NotificationCategory platformCategory(VelmoNotificationCategory category)
{
    Platform::NotificationCategory result;
    result.identifier = rawValue(category);
    for (const VelmoNotificationAction action : allCases<VelmoNotificationAction>()) {
        // The leading colons reach the free function; the parameter of the same name hides it
        // here.
        if (::category(action) == category)
            result.actions.append(platformAction(action));
    }
    result.customDismissAction = category != VelmoNotificationCategory::biblePassage;
    return result;
}

} // namespace

QList<Platform::NotificationCategory> categories()
{
    QList<Platform::NotificationCategory> result;
    for (const VelmoNotificationCategory category : allCases<VelmoNotificationCategory>())
        result.append(platformCategory(category));
    return result;
}

const QList<double>& routineSnoozeIntervals()
{
    // Built once on first use, so the returned reference stays valid for later callers.
    static const QList<double> intervals{300, 600, 900};
    return intervals;
}

} // namespace NotificationActionContract
