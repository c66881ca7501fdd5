/*
 * Creates the page model with the provider but the view only on the first request for the page,
 * and passes window events on to them. The rituals switch is read from the host's queries at each
 * showing, and on query changes only while the view is visible, so a hidden page can hold an old
 * value until showPage runs.
 */
#include "Routines/Widgets/RoutineScreenProvider.h"

#include "Commands/WriteGate.h"
#include "Model/Settings/AppSettings.h"
#include "Routines/RoutinesPageModel.h"
#include "Routines/Widgets/RoutinesView.h"
#include "Screens/GlobalSearchSubpage.h"
#include "Screens/ScreenHost.h"
#include "Screens/WorkspaceQueries.h"

namespace {

// The settings page opened on its notifications, where the "Rituais locais" switch is.
constexpr GlobalSearchSubpage::Row notificationSettings{
    u"settingsNotifications",   u"Notificações",     u"bell",
    TaskFilter::Kind::settings, u"settings.section", u"notifications"};

} // namespace

RoutineScreenProvider::RoutineScreenProvider(
    ScreenHost& host, Platform::UserDefaults& defaults, const Platform::Clock& clock,
    std::function<void(const QList<Routine>&)> synchronizeRoutines, QObject* parent)
    : QObject(parent), m_host(host),
      m_page(std::make_unique<RoutinesPageModel>(m_session, defaults, host.writeGate(), clock,
                                                 std::move(synchronizeRoutines)))
{
    // The signal carries no reason, so the reset flag is read on each change.
    connect(&m_host, &ScreenHost::changed, this, [this] {
        if (m_host.localAccountResetInProgress())
            m_session.close();
    });
    connect(&m_host.queries(), &WorkspaceQueries::changed, this, [this] {
        if (m_view && m_view->isVisible())
            readRitualsSwitch();
    });
    // The defaults are captured by reference and must outlive the page model. A refused permit
    // leaves both them and the shown page untouched.
    m_page->setNotificationSettingsOpener([this, &defaults] {
        if (!m_host.writeGate().permit(WriteGate::Guard::globalAction))
            return;
        const GlobalSearchSubpage settings(notificationSettings);
        settings.apply(defaults);
        m_host.showClaimedFilter(settings.page());
    });
}

void RoutineScreenProvider::readRitualsSwitch()
{
    // With no settings record the switch counts as off.
    const AppSettings* settings = m_host.queries().settings();
    m_page->setRitualsSwitchedOn(settings && settings->ritualNotificationsEnabled());
}

RoutineScreenProvider::~RoutineScreenProvider() = default;

QWidget* RoutineScreenProvider::makePage(const TaskFilter&)
{
    // The QPointer turns null if the view is destroyed elsewhere; the next request then builds a
    // new one on the same page model.
    if (!m_view)
        m_view = new RoutinesView(*m_page);
    return m_view;
}

void RoutineScreenProvider::showPage(const TaskFilter&)
{
    readRitualsSwitch();
}

RoutinesView* RoutineScreenProvider::view() const
{
    return m_view;
}
