// The calendar screen's page: the period it shows and its title, the mode, the refresh
// control and why it waits, the banner, the calendar filter chips with their counts, and
// whether the grid or an empty state is shown, over the screen's loading and state. The
// selected event is the one whose details the screen shows.
#pragma once

#include "Calendar/Screen/CalendarGridScene.h"
#include "Calendar/Screen/CalendarScreenLoading.h"
#include "Calendar/Screen/CalendarScreenState.h"

#include <QObject>
#include <functional>
#include <memory>

class CalendarPageModel : public QObject {
    Q_OBJECT
public:
    using Events = CalendarScreenState::Events;
    using Tasks = CalendarScreenState::Tasks;

    static inline const QString title = QStringLiteral("Reuniões e Eventos");
    static inline const QString connectHint = QStringLiteral(
        "Conecte uma agenda em Apps conectados para exibir eventos externos junto às tarefas locais.");
    static inline const QString emptyDescription =
        QStringLiteral("Nenhuma reunião, evento externo ou tarefa local neste período.");

    struct Services {
        CalendarScreenLoading& loading;
        Platform::UserDefaults& defaults;
        const Platform::Clock& clock;
        TaskCalendar calendar;
        // The workspace's tasks as they are now.
        std::function<Tasks()> tasks;
    };

    enum class BannerKind { none, connectHint, message };
    struct Banner {
        BannerKind kind = BannerKind::none;
        QString text;
        bool operator==(const Banner&) const = default;
    };
    struct FilterChip {
        QString title;
        int count = 0;
        bool isSelected = false;
        // What choosing it filters by; none for "Todos".
        std::optional<QString> calendarName;
        bool operator==(const FilterChip&) const = default;
    };

    explicit CalendarPageModel(Services services, QObject* parent = nullptr);

    CalendarScreenState& state() { return m_state; }
    const CalendarScreenState& state() const { return m_state; }
    const CalendarScreenLoading& loading() const { return m_services.loading; }
    const TaskCalendar& calendar() const { return m_services.calendar; }
    QDateTime now() const;

    CalendarDisplayMode displayMode() const { return m_state.displayMode(); }
    void setDisplayMode(CalendarDisplayMode mode) { m_state.setDisplayMode(mode); }
    QString periodTitle() const;
    // One day, week or month back (-1) or ahead (+1); never loads.
    void movePeriod(int step);
    // Today's period in the same mode.
    void showToday();
    // Why the refresh control waits; none when it may run.
    std::optional<QString> refreshDisabledReason() const;
    // Finishes when the load has published or stopped; at once when the control waits.
    QFuture<void> refresh();

    Banner banner() const;
    QString modeTitle() const { return CalendarDisplayModes::title(displayMode()); }
    bool isLoading() const { return m_services.loading.isLoading(); }
    QList<FilterChip> filterChips() const;
    void chooseCalendar(const std::optional<QString>& name);

    // The grid, or the empty state titled `emptyTitle()`.
    bool showsGrid() const;
    QString emptyTitle() const;
    // What the grid of the current mode lays out, without the view's metrics and width.
    CalendarGridScene::Input gridInput() const;

    const std::optional<CalendarEventSummary>& selectedEvent() const { return m_selectedEvent; }
    void selectEvent(const std::optional<CalendarEventSummary>& event);
    // A save touched the workspace's tasks: their days are worked out again when next shown.
    void dropTaskDays() { m_taskDays.reset(); }

signals:
    void changed();
    void selectedEventChanged();

private:
    // From the accounts the last load read and the desktop calendar; none before any was read,
    // when the screen neither
    // asks to connect nor holds the refresh back.
    std::optional<bool> isConnected() const;
    // Kept across moves and mode changes; made again for another list of tasks.
    const CalendarTaskDays& taskDays() const;

    Services m_services;
    CalendarScreenState m_state;
    std::optional<CalendarEventSummary> m_selectedEvent;
    mutable std::optional<CalendarTaskDays> m_taskDays;
};
