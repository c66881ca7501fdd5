// The texts of a planner card: its times in one row ("09:00–10:30"), its time line under the
// title ("09:00 · Tarefa · sem duração", "Dia inteiro · Reunião/evento") and what it announces.
#pragma once

#include "Tasks/Upcoming/UpcomingCalendarItem.h"

class TaskCalendar;

namespace UpcomingPlanningCardTexts {

QString shortTimeText(const UpcomingCalendarItem& item, const TaskCalendar& calendar);
QString timeText(const UpcomingCalendarItem& item, const TaskCalendar& calendar);
QString accessibilityText(const UpcomingCalendarItem& item, const TaskCalendar& calendar);
// "Abrir detalhes da tarefa" for a task, "Abrir detalhes do evento" for the rest.
QString accessibilityHint(const UpcomingCalendarItem& item);

} // namespace UpcomingPlanningCardTexts
