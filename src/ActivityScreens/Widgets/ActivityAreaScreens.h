// The activity area's part in a window: the automation and activity pages, the dashboard, and
// the detail kinds of rules, activity apps and segments with their headers, and the periods
// and windows that the global search lists.
#pragma once

#include <functional>

class ActivityTracking;
class ScreenAreas;
class ScreenHost;
class SettledStart;
namespace Platform {
class UserDefaults;
class UserNotificationCenter;
} // namespace Platform

struct ActivityScreenInputs {
    ScreenHost& host;
    Platform::UserNotificationCenter& notificationCenter;
    Platform::UserDefaults& defaults;
    // The tracker while it runs; none before.
    std::function<ActivityTracking*()> tracker;
    // Where the dashboard reads its remembered period ahead; none: it reads with its page.
    SettledStart* settledStart = nullptr;
};

void addActivityScreens(ScreenAreas& areas, const ActivityScreenInputs& inputs);
