/*
 * Maps each window to its raw name, length and title, and keeps the chosen length in the user
 * defaults. What is stored is the number of hours, not the raw name, so a title for the stored
 * choice goes through `titleForHours`.
 */
#include "ActivityScreens/ActivityWindow.h"

#include "Platform/Defaults/UserDefaults.h"

namespace ActivityWindows {

QString rawValue(ActivityWindow window)
{
    switch (window) {
    case ActivityWindow::day:
        return QStringLiteral("day");
    case ActivityWindow::threeDays:
        return QStringLiteral("threeDays");
    case ActivityWindow::week:
        return QStringLiteral("week");
    }
    // Reached only by a value outside the enum. With no default case, a compiler can warn when a
    // new window lacks its own.
    return {};
}

std::optional<ActivityWindow> fromRaw(const QString& raw)
{
    // Inverts `rawValue` by trying each window, so a new one is found only once it is also in
    // `allCases`.
    for (const ActivityWindow window : allCases)
        if (rawValue(window) == raw)
            return window;
    return std::nullopt;
}

int hours(ActivityWindow window)
{
    switch (window) {
    case ActivityWindow::day:
        return 24;
    case ActivityWindow::threeDays:
        return 72;
    case ActivityWindow::week:
        return 168;
    }
    return defaultHours;
}

QString title(ActivityWindow window)
{
    switch (window) {
    case ActivityWindow::day:
        return QStringLiteral("Últimas 24h");
    case ActivityWindow::threeDays:
        return QStringLiteral("Últimos 3 dias");
    case ActivityWindow::week:
        return QStringLiteral("Últimos 7 dias");
    }
    return {};
}

QString titleForHours(qint64 hours)
{
    // These numbers must stay equal to those `hours` returns for the same windows.
    if (hours == 168)
        return title(ActivityWindow::week);
    if (hours == 72)
        return title(ActivityWindow::threeDays);
    return title(ActivityWindow::day);
}

qint64 storedHours(const Platform::UserDefaults& defaults)
{
    // The default stands in only when the defaults give no integer; a stored number is returned as
    // it is.
    return defaults.integerValue(hoursKey).value_or(defaultHours);
}

void storeHours(Platform::UserDefaults& defaults, qint64 hours)
{
    defaults.setInteger(hoursKey, hours);
}

} // namespace ActivityWindows
