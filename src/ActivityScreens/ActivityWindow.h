// The rolling windows of the activity page: the last 24 hours, 3 days or 7 days, kept as a
// number of hours under "activity.windowHours" (24 when nothing is stored).
#pragma once

#include <QString>
#include <array>
#include <optional>

namespace Platform {
class UserDefaults;
}

enum class ActivityWindow { day, threeDays, week };

namespace ActivityWindows {

inline const QString hoursKey = QStringLiteral("activity.windowHours");
constexpr int defaultHours = 24;
constexpr std::array<ActivityWindow, 3> allCases{ActivityWindow::day, ActivityWindow::threeDays,
                                                 ActivityWindow::week};

QString rawValue(ActivityWindow window);
std::optional<ActivityWindow> fromRaw(const QString& raw);
int hours(ActivityWindow window);
QString title(ActivityWindow window);
// The week's title for 168 hours, the three days' for 72, the day's for anything else.
QString titleForHours(qint64 hours);

qint64 storedHours(const Platform::UserDefaults& defaults);
void storeHours(Platform::UserDefaults& defaults, qint64 hours);

} // namespace ActivityWindows
