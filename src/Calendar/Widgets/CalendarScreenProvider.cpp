/*
 * Builds the calendar page on first request and keeps the loading, page model and event detail
 * that stand behind it. Requests go from the view to the model and from there to the loading; the
 * event selected in the model comes back through a signal and is shown in the detail. The event
 * detail can also be made without the page, when another screen asks for an event. Because the
 * view refers to the model and the model to the loading, they are made from the loading upwards
 * and destroyed from the view downwards.
 */
#include "Calendar/Widgets/CalendarScreenProvider.h"

#include "Calendar/Screen/CalendarDetailKinds.h"
#include "Calendar/Screen/CalendarPageModel.h"
#include "Calendar/Widgets/CalendarEventDetailProvider.h"
#include "Calendar/Widgets/CalendarView.h"
#include "Integrations/Services/ConnectedServices.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Screens/ScreenContext.h"
#include "Screens/ScreenHost.h"
#include "Screens/WorkspaceQueries.h"

#include <QEvent>

namespace {

// Shows and hides of the page start and retire its loads.
class VisibilityWatch final : public QObject {
public:
    // The parent owns the watch, so deleting the watched page also ends the callback.
    VisibilityWatch(QObject* parent, std::function<void(bool)> changed)
        : QObject(parent), m_changed(std::move(changed))
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The event is passed on afterwards, so the page still gets its own show and hide
        // handling.
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            m_changed(event->type() == QEvent::Show);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(bool)> m_changed;
};

} // namespace

// Isolation is read from the caller's flags before the body may replace `m_flags`. The page and
// the detail therefore stay isolated even when the credentials are read with default flags.
CalendarScreenProvider::CalendarScreenProvider(ScreenHost& host, const ProcessFlags& flags,
                                               ConnectedServices& services, Details details,
                                               CalendarScreenSources sources, QObject* parent)
    : QObject(parent), m_host(host), m_flags(flags), m_isIsolated(flags.isIsolated()),
      m_details(std::move(details)), m_sources(std::move(sources)), m_services(services)
{
    // A keyring the caller chose is its choice of accounts, read whatever the process is.
    if (!m_services.readsProcessKeychain())
        m_flags = ProcessFlags{};
}

// The page goes before the loading it uses.
CalendarScreenProvider::~CalendarScreenProvider()
{
    // The pointer is null if the page was already deleted elsewhere, and deleting null does
    // nothing.
    delete m_view.data();
    m_detail.reset();
    m_model.reset();
    m_loading.reset();
}

CalendarView* CalendarScreenProvider::view() const
{
    return m_view;
}

QWidget* CalendarScreenProvider::makePage(const TaskFilter&)
{
    // Later calls return the same page, whatever destination they name.
    if (m_view)
        return m_view;
    Platform::UserDefaults& defaults = Platform::UserDefaults::standard();
    const Platform::Clock& clock = m_host.screenContext().clock();
    ConnectedServices& services = m_services;
    const TaskCalendar calendar = TaskCalendar::current();
    // Made before the model, which is given a reference to it.
    m_loading = std::make_unique<CalendarScreenLoading>(CalendarScreenLoading::Services{
        CalendarCredentialAccess(services.credentials(), defaults, m_flags), defaults,
        services.credentials(), services.calendarEvents(), services.google(), services.microsoft(),
        services.transport(), clock, calendar, m_sources.googleApiBase,
        m_sources.microsoftEndpoints, m_sources.desktopCalendar});
    // The lambdas below capture this alias by reference, which reaches the host object itself, so
    // they stay valid after this function returns for as long as the host lives.
    ScreenHost& host = m_host;
    m_model = std::make_unique<CalendarPageModel>(
        CalendarPageModel::Services{*m_loading, defaults, clock, calendar, [&host] {
                                        // The list is built from the workspace on every call, so
                                        // the model gets the current tasks and not those of the
                                        // time the page was made.
                                        CalendarPageModel::Tasks tasks;
                                        for (const IssueTask* task : host.queries().tasks())
                                            tasks.append(task);
                                        return tasks;
                                    }});
    connect(&host.queries(), &WorkspaceQueries::tasksChanged, m_model.get(),
            &CalendarPageModel::dropTaskDays);
    // Has to come before the connection below, whose handler uses `m_detail` without a null test.
    // A detail that `showEvent()` made earlier is kept.
    makeEventDetail();
    connect(m_model.get(), &CalendarPageModel::selectedEventChanged, this,
            [this] { m_detail->showEvent(m_model->selectedEvent()); });
    m_view = new CalendarView(*m_model, m_isIsolated);
    // The view reports a const task while the host's selection takes a mutable one, hence the
    // cast.
    connect(m_view, &CalendarView::taskActivated, this,
            [&host](const IssueTask* task) { host.setSelectedTask(const_cast<IssueTask*>(task)); });
    // Repeated events are dropped by comparing with `m_isShown`: Show, Show, Hide gives one
    // `show()` and one `hide()`, and a Hide before the first Show gives nothing.
    m_view->installEventFilter(new VisibilityWatch(m_view, [this](bool shown) {
        if (shown == m_isShown)
            return;
        m_isShown = shown;
        if (shown)
            m_loading->show();
        else
            m_loading->hide();
    }));
    return m_view;
}

void CalendarScreenProvider::makeEventDetail()
{
    if (m_detail)
        return;
    // The reference is captured below and read on each call, so the detail gets the current time
    // and not that of its making.
    const Platform::Clock& clock = m_host.screenContext().clock();
    m_detail = std::make_unique<CalendarEventDetailProvider>(
        m_host, CalendarEventDetailProvider::Services{{m_services.google(),
                                                       m_services.credentials(),
                                                       m_services.transport(),
                                                       {},
                                                       m_isIsolated},
                                                      m_details.skills,
                                                      m_details.taskCreator,
                                                      [&clock] { return clock.now(); },
                                                      TaskCalendar::current().timeZone(),
                                                      m_isIsolated});
}

// Works before the page exists, because the detail needs just the host and the services.
void CalendarScreenProvider::showEvent(const CalendarEventSummary& event)
{
    makeEventDetail();
    m_detail->showEvent(event);
}

QList<DetailKind> CalendarScreenProvider::detailKinds() const
{
    return {CalendarDetailKinds::event};
}

QWidget* CalendarScreenProvider::detail(const DetailKind& kind)
{
    // Asking for the detail never makes it: null is returned until an event or the page has made
    // it.
    return m_detail ? m_detail->detail(kind) : nullptr;
}

void CalendarScreenProvider::dropDetail()
{
    if (m_detail)
        m_detail->dropDetail();
}

void CalendarScreenProvider::showPage(const TaskFilter&)
{
    if (!m_view)
        return;
    // Without a selected task the id is empty, which clears the mark on the cards.
    const IssueTask* selected = m_host.selectedTask();
    m_view->setSelectedTaskID(selected ? std::optional(selected->stableID()) : std::nullopt);
    // The workspace's tasks may have changed.
    m_view->refresh();
}

#include "moc_CalendarScreenProvider.cpp"
