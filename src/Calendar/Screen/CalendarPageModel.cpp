/*
 * Answers what the calendar page shows by reading the loading, the screen state and the clock on
 * each call, and turns the page's controls into changes of that state. Little is kept here: the
 * selected event and the tasks' days, which are rebuilt when the task list differs. `changed`
 * tells the view to ask again, whether the loading, the state or the selection moved. `gridInput`
 * is the hand-over to the grid's layout, which the view completes with its metrics and width.
 */
#include "Calendar/Screen/CalendarPageModel.h"

#include "Calendar/Screen/CalendarCredentialSnapshot.h"
#include "Platform/Core/Clock.h"

#include <QLocale>

namespace {

const QLocale& pageLocale()
{
    static const QLocale locale(QStringLiteral("pt_BR"));
    return locale;
}

// "17 de dez. de 2026".
QString pageShortDate(const QDateTime& instant, const TaskCalendar& calendar)
{
    return pageLocale().toString(instant.toTimeZone(calendar.timeZone()).date(),
                                 QStringLiteral("d 'de' MMM 'de' yyyy"));
}

// Takes the days to be in order and shows the first and last; `none` is the title for an empty
// list.
QString periodSpan(const QList<QDateTime>& days, const TaskCalendar& calendar, const QString& none)
{
    if (days.isEmpty())
        return none;
    return pageShortDate(days.first(), calendar) + QStringLiteral(" - ") +
           pageShortDate(days.last(), calendar);
}

} // namespace

// The state is built from `m_services`, as `services` has been moved from by then. This relies on
// `m_services` being declared before `m_state`.
CalendarPageModel::CalendarPageModel(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services)),
      m_state(m_services.defaults, m_services.calendar, m_services.clock.now())
{
    connect(&m_state, &CalendarScreenState::changed, this, &CalendarPageModel::changed);
    connect(&m_services.loading, &CalendarScreenLoading::changed, this, [this] {
        // The filter is checked only while no load is running, and before `changed` goes out, so a
        // view that answers the signal reads the filter already settled.
        if (!m_services.loading.isLoading())
            m_state.resetMissingCalendarFilter(m_services.loading.events());
        emit changed();
    });
    // The open event and the calendar filter belong to the previous scope, so both are cleared.
    connect(&m_services.loading, &CalendarScreenLoading::scopeChanged, this, [this] {
        selectEvent(std::nullopt);
        m_state.setSelectedCalendarName(std::nullopt);
    });
}

// None means not known yet. Callers compare with `== false`, so an unknown state neither shows the
// connect hint nor blocks the refresh.
std::optional<bool> CalendarPageModel::isConnected() const
{
    const std::optional<QString>& scope = m_services.loading.displayedScope();
    if (!scope)
        return std::nullopt;
    // The desktop's calendar has no account: the load says whether it is shown.
    return m_services.loading.isConnected() ||
           *scope != CalendarCredentialSnapshot::isolated().cacheScope();
}

// The reference points into the cache and holds only until the next rebuild or `dropTaskDays`.
const CalendarTaskDays& CalendarPageModel::taskDays() const
{
    const Tasks tasks = m_services.tasks();
    if (!m_taskDays || !m_taskDays->isMadeFrom(tasks))
        m_taskDays.emplace(tasks, m_services.calendar);
    return *m_taskDays;
}

QDateTime CalendarPageModel::now() const
{
    return m_services.clock.now();
}

QString CalendarPageModel::periodTitle() const
{
    const TaskCalendar& calendar = m_services.calendar;
    switch (displayMode()) {
    case CalendarDisplayMode::day:
        return pageLocale().toString(m_state.selectedDate().toTimeZone(calendar.timeZone()).date(),
                                     QLocale::LongFormat);
    case CalendarDisplayMode::week:
        return periodSpan(m_state.daysInSelectedWeek(), calendar, QStringLiteral("Semana"));
    case CalendarDisplayMode::month:
        return periodSpan(m_state.monthDays(), calendar, QStringLiteral("Mês"));
    }
    return {};
}

void CalendarPageModel::movePeriod(int step)
{
    // Steps are taken in the calendar's zone, so a day ahead keeps the local time even when the
    // clocks change.
    const QDateTime local = m_state.selectedDate().toTimeZone(m_services.calendar.timeZone());
    QDateTime moved;
    switch (displayMode()) {
    case CalendarDisplayMode::day:
        moved = local.addDays(step);
        break;
    case CalendarDisplayMode::week:
        moved = local.addDays(7 * step);
        break;
    case CalendarDisplayMode::month:
        // Qt clamps to the month's last day: January 31 plus one month is February 28 or 29, and a
        // step back from there gives January 28 or 29, not 31.
        moved = local.addMonths(step);
        break;
    }
    if (moved.isValid())
        m_state.setSelectedDate(moved);
}

void CalendarPageModel::showToday()
{
    m_state.setSelectedDate(now());
}

std::optional<QString> CalendarPageModel::refreshDisabledReason() const
{
    // A running load is reported first, whatever the connection.
    if (m_services.loading.isLoading())
        return QStringLiteral("Aguarde a atualização terminar");
    if (isConnected() == false)
        return QStringLiteral("Conecte um calendário para atualizar");
    return std::nullopt;
}

QFuture<void> CalendarPageModel::refresh()
{
    // Uses the same rule as the control, so a call made while a load runs starts no second one and
    // returns a finished future.
    if (refreshDisabledReason())
        return QtFuture::makeReadyFuture();
    return m_services.loading.startManualLoad();
}

CalendarPageModel::Banner CalendarPageModel::banner() const
{
    // The connect hint comes before a load error, so a disconnected screen never shows the error
    // message.
    if (isConnected() == false)
        return {BannerKind::connectHint, connectHint};
    if (const auto& message = m_services.loading.errorMessage())
        return {BannerKind::message, *message};
    return {};
}

QList<CalendarPageModel::FilterChip> CalendarPageModel::filterChips() const
{
    const Events& events = m_services.loading.events();
    const QStringList names = m_state.calendarNames(events);
    if (names.isEmpty())
        return {};
    const std::optional<QString>& selected = m_state.selectedCalendarName();
    // Counts come from the unfiltered events, so choosing a chip does not change the numbers on
    // the others.
    QList<FilterChip> chips{
        {QStringLiteral("Todos"), int(events.size()), !selected.has_value(), std::nullopt}};
    for (const QString& name : names) {
        // Names are trimmed before comparing, so an event under "Work " counts for "Work".
        const auto count = std::count_if(events.begin(), events.end(), [&](const auto& event) {
            return event.calendarName.trimmed() == name;
        });
        chips.append({name, int(count), selected == name, name});
    }
    return chips;
}

void CalendarPageModel::chooseCalendar(const std::optional<QString>& name)
{
    m_state.setSelectedCalendarName(name);
}

// The grid also stays up during a load, even with nothing in it, so the empty state waits until
// the load ends.
bool CalendarPageModel::showsGrid() const
{
    return isLoading() || !m_state.filteredEvents(m_services.loading.events()).isEmpty() ||
           m_state.hasVisibleTasks(taskDays());
}

QString CalendarPageModel::emptyTitle() const
{
    return m_state.selectedCalendarName() ? QStringLiteral("Calendário vazio")
                                          : QStringLiteral("Sem reuniões ou eventos");
}

CalendarGridScene::Input CalendarPageModel::gridInput() const
{
    CalendarGridScene::Input input;
    const Events events = m_state.filteredEvents(m_services.loading.events());
    const Tasks tasks = m_state.visibleTasks(taskDays());
    input.now = now();
    switch (displayMode()) {
    case CalendarDisplayMode::day:
        // The day layout sorts items by hour without looking at their date, so they are narrowed
        // to the selected day here.
        input.events = m_state.eventsForDay(events, m_state.selectedDate());
        input.tasks = m_state.tasksForDay(tasks, m_state.selectedDate());
        // The layout needs this day to tell whether today is shown, which decides the opening
        // hour.
        input.days = {m_state.selectedDate()};
        break;
    case CalendarDisplayMode::week:
        // Week and month pass the whole filtered lists, and the layout assigns the items to days.
        input.events = events;
        input.tasks = tasks;
        input.days = m_state.daysInSelectedWeek();
        break;
    case CalendarDisplayMode::month:
        input.events = events;
        input.tasks = tasks;
        input.days = m_state.monthDays();
        break;
    }
    return input;
}

void CalendarPageModel::selectEvent(const std::optional<CalendarEventSummary>& event)
{
    // Stored before the signals, so their receivers read the new selection. Both go out even when
    // the same event is chosen again.
    m_selectedEvent = event;
    emit selectedEventChanged();
    emit changed();
}

#include "moc_CalendarPageModel.cpp"
