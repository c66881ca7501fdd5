// The organisation of the day: today's open tasks without a start time are given starts in
// today's free working time (between the work start and end routines, around timed tasks, the
// settings' meal hours, the meal routines where the timeline shows them, and calendar events),
// in the on-device model's order when it answers for
// every task, else by priority and length. The outcome is told in the window's toast (or, for a
// run the user asked for from a control, to that control through `told`) and, when tasks got a
// start, in an in-app notice.
//
// One organisation runs at a time: a new one replaces the running one. After every wait the
// run checks that no local-account reset began or happened and that it is still the current
// run; otherwise it ends without writing or saying anything.
#pragma once

#include "Assistant/PlannerItem.h"
#include "Tasks/Planning/BusyInterval.h"
#include "Tasks/Planning/CalendarDayEvents.h"

#include <QFuture>
#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>

class ScreenHost;
namespace Platform {
class UserDefaults;
}

class DayOrganizer : public QObject {
    Q_OBJECT
public:
    static inline const QString autoDailyKey = QStringLiteral("planner.autoDaily");
    static inline const QString lastAutoDayKey = QStringLiteral("planner.lastAutoDay");
    static inline const QString nothingToOrganizeMessage =
        QStringLiteral("Nada para organizar: todas as tarefas de hoje já têm horário.");
    static inline const QString incompleteCalendarMessage =
        QStringLiteral("Agenda incompleta. Atualize as conexões antes de planejar horários.");
    static inline const QString nothingFitsMessage =
        QStringLiteral("Não coube nada no expediente de hoje (janela cheia).");
    static inline const QString withoutModelPrefix = QStringLiteral(
        "Dia organizado por prioridade e duração, sem modelo de IA neste computador: ");
    static inline const QString saveFailedPrefix =
        QStringLiteral("Não foi possível salvar o planejamento: ");

    // What the organisation reads from features of their own; an absent one reads as no
    // calendar event, calendars read in full and no model to ask. The time is the store's clock.
    struct Sources {
        std::function<QFuture<CalendarDayEvents>(const QDateTime& now)> calendarEvents;
        // The model's order of the items, best first; nothing when it gave none.
        std::function<QFuture<std::optional<QStringList>>(
            const QList<Assistant::PlannerItem>& items)>
            orderTasks;
    };

    DayOrganizer(ScreenHost& state, Platform::UserDefaults& defaults, Sources sources,
                 QObject* parent = nullptr);
    ~DayOrganizer() override;

    // Who tells the outcome: the window, or the control the user pressed.
    enum class Telling { window, caller };

    // A stamp ("yyyy-MM-dd") marks the once-a-day automatic run and is stored when it ends
    // with a plan.
    void organizeDay(const std::optional<QString>& automaticDayStamp = std::nullopt,
                     Telling telling = Telling::window);
    // The automatic run, when switched on, not yet done today and today has something to plan.
    void maybeAutoOrganizeDay();
    bool isRunning() const { return m_running.has_value(); }

    // Today's stamp of the automatic run.
    static QString dayStamp(const QDateTime& now);

signals:
    // The outcome of a run asked with `Telling::caller`.
    void told(const QString& message);

private:
    struct Run;

    void continueAfterCalendar(const std::shared_ptr<Run>& run, const CalendarDayEvents& events);
    void planAndApply(const std::shared_ptr<Run>& run, const std::optional<QStringList>& answer);
    QDateTime now() const;
    bool isCurrent(const Run& run) const;
    void tell(Telling telling, const QString& message);
    void finish(const Run& run);

    ScreenHost& m_state;
    Platform::UserDefaults& m_defaults;
    Sources m_sources;
    quint64 m_lastRunID = 0;
    std::optional<quint64> m_running;
};
