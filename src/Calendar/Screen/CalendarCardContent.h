// What the calendar's event and task cards show: their texts, whether they look selected and
// the colour of a task's priority bar. The grids paint them; every time is read in `zone`.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"
#include "Model/Tasks/TaskPriority.h"
#include "Timeline/CalendarEventSummary.h"
#include "Timeline/TimelinePopoverContent.h"

#include <QTimeZone>

struct CalendarEventCardContent {
    static inline const QString untitled = QStringLiteral("(sem título)");
    static inline const QString hint = QStringLiteral("Abre os detalhes da reunião");

    // The title as given, "(sem título)" only when empty.
    static QString title(const CalendarEventSummary& event);
    // "sem horário", "dia inteiro", the start alone, or start-end ("09:00-10:30").
    static QString timeText(const CalendarEventSummary& event, const QTimeZone& zone);
    static bool isStruckThrough(const CalendarEventSummary& event);
    // The meeting's details popover: its schedule is the event detail's line.
    static MeetingDetailsContent popoverContent(const CalendarEventSummary& event,
                                                const QTimeZone& zone);
    // A card whose popover or join confirmation is open looks selected whatever the screen
    // selected.
    static bool isCardSelected(const CalendarEventSummary& event,
                               const std::optional<QString>& selectedEventID, bool isPresented,
                               bool confirmsJoin);
};

struct CalendarTaskCardContent {
    static inline const QString hint = QStringLiteral("Abrir detalhes da tarefa");

    // `timedDate` is where the task sits on the grid; the duration is the planned one when
    // positive, else the estimate when positive.
    static QString timeText(const std::optional<QDateTime>& timedDate,
                            qint64 plannedDurationSeconds, qint64 estimateSeconds,
                            const QTimeZone& zone);
    static bool isCardSelected(const QString& stableID,
                               const std::optional<QString>& selectedTaskID);
    static DesignSystem::AdaptiveColor priorityBarColor(TaskPriority priority, bool isSelected);
};

// The short pt_BR time of the cards: 24-hour hours and minutes.
QString calendarShortTime(const QDateTime& moment, const QTimeZone& zone);
