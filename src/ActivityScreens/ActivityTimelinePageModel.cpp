/*
 * Answers the page's questions from one snapshot, `m_inputs`, and emits `changed` after each
 * refresh of it. A reload fills the snapshot from the host's tracker status, a summary read and
 * the host's selection. A new window length takes another path: it is written to the defaults,
 * comes back through their `valueChanged` signal, and refreshes the cards before the selection is
 * checked against them. The window length and the tracking switches are not in the snapshot but
 * read when asked for.
 */
#include "ActivityScreens/ActivityTimelinePageModel.h"

#include "ActivityScreens/ActivityRecords.h"
#include "ActivityScreens/ActivityWindow.h"
#include "Model/Settings/AppSettings.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Screens/ScreenContext.h"
#include "Screens/WorkspaceQueries.h"

#include <algorithm>

ActivityTimelinePageModel::ActivityTimelinePageModel(const ActivityRecords& records,
                                                     Platform::UserDefaults& defaults,
                                                     ActivityTimelineHost& host, QObject* parent)
    : QObject(parent), m_records(records), m_defaults(defaults), m_host(host)
{
    // A length chosen elsewhere (the app detail, the search presets) redraws this page and
    // applies to the selection as a change made here would.
    connect(&m_defaults, &Platform::UserDefaults::valueChanged, this, [this](const QString& key) {
        if (key != ActivityWindows::hoursKey)
            return;
        // The cards come first, because pruning compares the selection with the cards just read.
        readCards();
        pruneSelection();
        emit changed();
    });
}

void ActivityTimelinePageModel::reload()
{
    // Assigns the tracker part of the inputs alone; the cards and the selection, which belong to
    // the derived struct, keep their values until the next lines replace them.
    static_cast<ActivityTimelineHost::TrackerStatus&>(m_inputs) = m_host.trackerStatus();
    readCards();
    m_inputs.selectedAppIdentity = m_host.selectedAppIdentity();
    emit changed();
}

void ActivityTimelinePageModel::readCards()
{
    const ScreenContext& context = m_records.context();
    // Emptied before the reads, so that a refused reader or a failed read leaves no cards rather
    // than those of the previous window.
    m_inputs.appCards.clear();
    auto reader = context.summaryReader();
    if (!reader)
        return;
    // The window's start is counted back from the records' clock: 24 hours give now minus 86,400
    // seconds.
    auto read = ActivityAppCards::read(*reader.value(),
                                       context.clock().now().addSecs(-windowHours() * 3600));
    if (read)
        m_inputs.appCards = std::move(read).value();
}

std::optional<DesignSystem::TrackingSettings> ActivityTimelinePageModel::trackingSettings() const
{
    const QList<AppSettings*>& settings = m_records.context().queries().appSettings();
    if (settings.isEmpty())
        return std::nullopt;
    return DesignSystem::TrackingSettings{settings.first()->trackingEnabled(),
                                          settings.first()->privateModeEnabled()};
}

qint64 ActivityTimelinePageModel::windowHours() const
{
    return ActivityWindows::storedHours(m_defaults);
}

void ActivityTimelinePageModel::setWindowHours(qint64 hours)
{
    // Emits nothing itself: the redraw comes from the constructor's connection once the defaults
    // announce the key, so changes made here and elsewhere take the same path.
    ActivityWindows::storeHours(m_defaults, hours);
}

QString ActivityTimelinePageModel::windowTitle() const
{
    return ActivityWindows::titleForHours(windowHours());
}

bool ActivityTimelinePageModel::isSelected(const ActivityAppCard& card) const
{
    return m_inputs.selectedAppIdentity && *m_inputs.selectedAppIdentity == card.identity;
}

void ActivityTimelinePageModel::select(const ActivityAppCard& card)
{
    // The snapshot is updated along with the host, so `isSelected` is already right when `changed`
    // redraws the page, without a reload.
    m_inputs.selectedAppIdentity = card.identity;
    m_host.setSelectedAppIdentity(card.identity);
    emit changed();
}

bool ActivityTimelinePageModel::showsAccessibilityPrompt() const
{
    // Without a live status there is no running tracker to grant access to, so the prompt stays
    // hidden whatever the trusted flag says.
    return m_inputs.liveStatus && !m_inputs.accessibilityTrusted &&
           m_host.canRequestAccessibility();
}

bool ActivityTimelinePageModel::showsBrowserAutomationPrompt() const
{
    return m_inputs.browserAutomationDenied && m_host.canOpenBrowserAutomationSettings();
}

void ActivityTimelinePageModel::requestAccessibility()
{
    // Asked again at the click, since the prompt was decided at an earlier redraw.
    if (m_host.canRequestAccessibility())
        m_host.requestAccessibility();
}

void ActivityTimelinePageModel::openBrowserAutomationSettings()
{
    if (m_host.canOpenBrowserAutomationSettings())
        m_host.openBrowserAutomationSettings();
}

QString ActivityTimelinePageModel::emptyDescription() const
{
    // The title is lowered because it stands in mid-sentence: "Últimos 3 dias" becomes "últimos 3
    // dias".
    return QStringLiteral("Nenhum log em ") + windowTitle().toLower() +
           QStringLiteral(". Amplie a janela ou rastreie mais atividade.");
}

void ActivityTimelinePageModel::pruneSelection()
{
    if (!m_inputs.selectedAppIdentity)
        return;
    const QList<ActivityAppCard>& cards = m_inputs.appCards;
    if (std::any_of(cards.begin(), cards.end(), [this](const ActivityAppCard& card) {
            return card.identity == *m_inputs.selectedAppIdentity;
        }))
        return;
    // No card carries the identity any more: the snapshot and the host are cleared together so the
    // two agree. The caller emits `changed`.
    m_inputs.selectedAppIdentity.reset();
    m_host.setSelectedAppIdentity(std::nullopt);
}

#include "moc_ActivityTimelinePageModel.cpp"
