// When the main window organises the day by itself: once a day, while "planner.autoDaily" is
// on, and only when today's list holds an open task without a start time. The day's stamp
// "planner.lastAutoDay" is written by the organisation itself once its plan is saved, so a
// day with nothing to place, or whose organisation was abandoned, is tried again later.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class IssueTask;
class TaskCalendar;
namespace Platform {
class UserDefaults;
}

namespace AutomaticDayOrganization {

inline constexpr const char* enabledKey = "planner.autoDaily";
inline constexpr const char* lastDayKey = "planner.lastAutoDay";

// Today's day key ("yyyy-MM-dd" in the calendar's zone) when the day is to be organised now.
std::optional<QString> dayToOrganize(const Platform::UserDefaults& defaults,
                                     const QList<IssueTask*>& tasks, const TaskCalendar& calendar,
                                     const QDateTime& now);

} // namespace AutomaticDayOrganization
