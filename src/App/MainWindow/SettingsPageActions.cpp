#include "App/MainWindow/SettingsPageActions.h"

#include "Activity/ActivityTracking.h"
#include "ActivityScreens/Demo/DemoDataSeeding.h"
#include "App/LocalAccount/LocalAccountDeletion.h"
#include "App/LocalAccount/SettingsReset.h"
#include "App/LocalAccount/WindowLocalDataHooks.h"
#include "App/MainWindow/MainWindowState.h"
#include "Commands/WriteGate.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Routines/RoutinesPages.h"
#include "Sync/LocalDataActions.h"

#include <QPointer>

SettingsPageActions::SettingsPageActions(Environment environment)
    : m_environment(std::move(environment))
{
}

AppSettings* SettingsPageActions::settings() const
{
    return m_environment.state.queries().appSettings().value(0, nullptr);
}

WriteGate& SettingsPageActions::writeGate() const
{
    return m_environment.state.writeGate();
}

Platform::Result<QByteArray, QString> SettingsPageActions::exportJSON()
{
    return LocalDataActions(m_environment.store, m_environment.defaults)
        .exportLocalJSON(m_environment.clock.now());
}

Platform::Result<QByteArray, QString> SettingsPageActions::exportCSV()
{
    return LocalDataActions(m_environment.store, m_environment.defaults).exportLocalCSV();
}

QString SettingsPageActions::importJSON(const QString& text)
{
    if (!writeGate().permit())
        return QString();
    LocalDataActions actions(m_environment.store, m_environment.defaults);
    actions.routinesAdded = m_environment.replanAfterImport;
    return actions.importLocalJSON(text, m_environment.clock.now());
}

QString SettingsPageActions::restoreJSON(const QString& text)
{
    if (!writeGate().permit())
        return QString();
    LocalDataActions actions(m_environment.store, m_environment.defaults);
    actions.routinesAdded = m_environment.replanAfterImport;
    return actions.restoreLocalJSON(text, m_environment.clock.now());
}

QString SettingsPageActions::importCSV(const QString& text)
{
    if (!writeGate().permit())
        return QString();
    return LocalDataActions(m_environment.store, m_environment.defaults)
        .importLocalCSV(text, m_environment.clock.now());
}

QString SettingsPageActions::backUpNow()
{
    // Named in local time, as the automatic backups are.
    return LocalDataActions(m_environment.store, m_environment.defaults)
        .backUpNow(m_environment.clock.now().toLocalTime());
}

void SettingsPageActions::seedDemoData()
{
    MainWindowState& state = m_environment.state;
    const DemoSeedingOutcome outcome = DemoDataSeeding(m_environment.store, [this] {
                                           return m_environment.clock.now();
                                       }).seedDemoData();
    state.batch([&] {
        if (outcome.selectedTask) {
            state.clearDetailSelection();
            state.setSelectedTask(*outcome.selectedTask);
        }
        if (outcome.destination)
            state.setSelectedFilter(outcome.destination);
        if (outcome.infoMessage)
            state.setInfoMessage(outcome.infoMessage);
        if (outcome.saveErrorMessage)
            state.setSaveErrorMessage(outcome.saveErrorMessage);
    });
    if (outcome.demoDataMessage && m_environment.showDemoDataMessage)
        m_environment.showDemoDataMessage(*outcome.demoDataMessage);
}

AccountActionWindow SettingsPageActions::accountWindow() const
{
    QPointer<MainWindowState> state(&m_environment.state);
    return {m_environment.store,
            [state](const QString& message) {
                if (state)
                    state->setInfoMessage(message);
            },
            m_environment.state.writeGate(), m_environment.hasOpenTimelineCreationDraft};
}

void SettingsPageActions::resetSettings()
{
    AppSettings* record = settings();
    if (!record)
        return;
    SettingsReset::resetSettings(accountWindow(), *record, m_environment.clock.now(),
                                 m_environment.replanAfterSettingsReset, m_environment.defaults);
}

void SettingsPageActions::deleteAccount()
{
    LocalAccountDeletionEnvironment environment =
        LocalAccountDeletion::standardEnvironment(m_environment.notificationCenter);
    environment.hooks = windowLocalDataHooks(environment.keychain, environment.applicationFolder,
                                             m_environment.feedbackReview);
    if (m_environment.moreLocalDataHooks)
        for (const std::shared_ptr<LocalDataHook>& hook : m_environment.moreLocalDataHooks->all())
            environment.hooks.add(hook);
    LocalAccountDeletion::deleteLocalAccount(accountWindow(), environment);
}

bool SettingsPageActions::accessibilityTrusted() const
{
    const ActivityTracking* tracker = m_environment.tracker();
    return tracker && tracker->accessibilityTrusted();
}

QList<BrowserAutomationRow> SettingsPageActions::browserAutomationStatuses() const
{
    // The tracker reads the focused browser's page over the accessibility bus; whether it
    // could is all it knows.
    const ActivityTracking* tracker = m_environment.tracker();
    if (!tracker)
        return {};
    return {{QStringLiteral("at-spi"), QStringLiteral("Navegador em foco (AT-SPI)"),
             tracker->browserAutomationDenied() ? BrowserAutomationRow::Status::denied
                                                : BrowserAutomationRow::Status::granted}};
}

LocalNotificationReplanner& SettingsPageActions::notificationReplanner()
{
    return m_environment.notificationReplanner;
}

QList<IssueTask*> SettingsPageActions::tasks() const
{
    return m_environment.state.queries().tasks();
}

void SettingsPageActions::openRoutines()
{
    // The page's own window shows them, as its sidebar would.
    m_environment.state.navigateFromSidebar(TaskFilter(RoutinesPages::routines));
}
