#include "Activity/ActivityTracker.h"

#include "Activity/ActivitySample.h"
#include "Activity/TrackerPreferences.h"
#include "Commands/ActivityIdentityCommands.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Activity/ActivityTrackingEvent.h"
#include "Model/Rules/AttributionCorrection.h"
#include "Model/Settings/AppSettings.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Desktop/BrowserPageReader.h"
#include "Platform/Desktop/DesktopActivity.h"
#include "Platform/Desktop/FrontmostApplication.h"
#include "Platform/Store/ModelContext.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double lowestHeartbeatSeconds = 3;
constexpr double heartbeatWithoutSettingsSeconds = 10;
constexpr double shortestGapLimitSeconds = 30;
// The settings offer idle thresholds from one minute up; a smaller stored value would make
// every heartbeat idle and record nothing.
constexpr qint64 lowestIdleThresholdSeconds = 60;
// A QTimer counts milliseconds in an int.
constexpr double longestHeartbeatSeconds = 86400;

qint64 elapsedMilliseconds(const QDateTime& from, const QDateTime& to)
{
    return std::max<qint64>(from.msecsTo(to), 0);
}

} // namespace

ActivityTracker::ActivityTracker(std::unique_ptr<Platform::DesktopActivity> desktop,
                                 std::unique_ptr<Platform::BrowserPageReader> browserPages,
                                 Platform::UserDefaults& defaults, const Platform::Clock& clock,
                                 QObject* parent)
    : QObject(parent), m_desktop(std::move(desktop)), m_browserPages(std::move(browserPages)),
      m_defaults(defaults), m_clock(clock)
{
    m_heartbeatTimer.setTimerType(Qt::CoarseTimer);
    connect(&m_heartbeatTimer, &QTimer::timeout, this, &ActivityTracker::pulse);
    connect(m_desktop.get(), &Platform::DesktopActivity::applicationActivated, this,
            &ActivityTracker::pulse);
    // Before sleep the heartbeat marks the last moment seen; after waking it finds the gap.
    connect(m_desktop.get(), &Platform::DesktopActivity::sleepChanged, this,
            &ActivityTracker::pulse);
    connect(m_desktop.get(), &Platform::DesktopActivity::sessionLockChanged, this,
            &ActivityTracker::pulse);
}

// A quit closes the segment as a stop does, rather than leaving it for the next start's
// recovery to report as a crash. The context outlives the tracker.
ActivityTracker::~ActivityTracker()
{
    stop();
}

template <class T> void ActivityTracker::setObserved(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    emit stateChanged();
}

std::optional<QString> ActivityTracker::liveStatus() const
{
    if (m_isIdle)
        return QStringLiteral("Ocioso");
    if (!m_currentAppName)
        return std::nullopt;
    return QStringLiteral("Rastreando: ") + *m_currentAppName;
}

bool ActivityTracker::allowBrowserPageReading()
{
    return m_browserPages->allowPageReading();
}

void ActivityTracker::start(Store::ModelContext& modelContext)
{
    if (m_modelContext)
        return;
    m_modelContext = &modelContext;
    m_gate.emplace(modelContext);
    setObserved(m_accessibilityTrusted, m_desktop->isAccessibilityTrusted());
    recoverStaleOpenSegments();
    pulse();
    scheduleHeartbeat(wantedHeartbeatSeconds(currentSettings()));
}

void ActivityTracker::stop()
{
    m_heartbeatTimer.stop();
    finalizeOpenSegment(verifiedCloseTime(m_clock.now()));
    saveIfChanged();
    setObserved(m_currentAppName, std::optional<QString>());
    setObserved(m_isIdle, false);
    m_modelContext = nullptr;
    m_gate.reset();
    m_lastPulseAt.reset();
}

void ActivityTracker::setUsageProfileID(const std::optional<QUuid>& id)
{
    if (id == m_usageProfileID)
        return;
    finalizeOpenSegment(verifiedCloseTime(m_clock.now()));
    m_usageProfileID = id;
    pulse();
}

double ActivityTracker::wantedHeartbeatSeconds(const AppSettings* settings)
{
    if (!settings)
        return heartbeatWithoutSettingsSeconds;
    return std::clamp(double(settings->heartbeatSeconds()), lowestHeartbeatSeconds,
                      longestHeartbeatSeconds);
}

void ActivityTracker::scheduleHeartbeat(double seconds)
{
    m_scheduledHeartbeatSeconds = seconds;
    m_heartbeatTimer.start(int(m_scheduledHeartbeatSeconds * 1000));
}

bool ActivityTracker::isGapSinceLastPulse(const QDateTime& now) const
{
    if (!m_lastPulseAt)
        return false;
    const double gapSeconds = m_lastPulseAt->msecsTo(now) / 1000.0;
    return gapSeconds > std::max(shortestGapLimitSeconds, 3 * m_scheduledHeartbeatSeconds);
}

QDateTime ActivityTracker::verifiedCloseTime(const QDateTime& now) const
{
    return isGapSinceLastPulse(now) ? *m_lastPulseAt : now;
}

void ActivityTracker::pulse()
{
    if (!m_modelContext)
        return;
    const QDateTime now = m_clock.now();
    // Compared as a gap, not as the close time: two heartbeats at one instant are no gap.
    if (isGapSinceLastPulse(now))
        finalizeOpenSegment(*m_lastPulseAt);
    m_lastPulseAt = now;

    const AppSettings* settings = currentSettings();
    const ActivityTrackingSnapshot snapshot = ActivityTrackingSnapshot::make(settings);
    const bool trackingOn = snapshot.state == ActivityTrackingState::active &&
                            TrackerPreferences::automaticTrackingEnabled(m_defaults);
    if (const double wanted = wantedHeartbeatSeconds(settings);
        m_heartbeatTimer.isActive() && wanted != m_scheduledHeartbeatSeconds)
        scheduleHeartbeat(wanted);
    setObserved(m_accessibilityTrusted, m_desktop->isAccessibilityTrusted());

    if (trackingOn) {
        trackActivity(snapshot,
                      double(std::max(snapshot.idleThresholdSeconds, lowestIdleThresholdSeconds)));
    } else {
        if (liveOpenSegment())
            finalizeOpenSegment(m_clock.now());
        setObserved(m_currentAppName, std::optional<QString>());
        setObserved(m_isIdle, false);
    }
    saveIfChanged();
}

void ActivityTracker::trackActivity(const ActivityTrackingSnapshot& snapshot,
                                    double idleThresholdSeconds)
{
    const double idleSeconds = m_desktop->secondsSinceLastInput();
    if (idleSeconds >= idleThresholdSeconds) {
        if (liveOpenSegment()) {
            finalizeOpenSegment(m_clock.now().addMSecs(-qint64(std::llround(idleSeconds * 1000))));
            recordIdleEvent(idleSeconds);
            setObserved(m_currentAppName, std::optional<QString>());
        }
        setObserved(m_isIdle, true);
        return;
    }
    setObserved(m_isIdle, false);
    // A window in front that cannot be read counts as an unknown application, so that its
    // time does not go on to the application seen before it.
    ensureSegment(sampleOf(
        m_desktop->frontmostApplication().value_or(Platform::FrontmostApplication{}), snapshot));
    if (ActivitySegment* segment = liveOpenSegment()) {
        const QDateTime at = m_clock.now();
        segment->setDurationMilliseconds(elapsedMilliseconds(segment->startedAt(), at));
        segment->setUpdatedAt(at);
    }
}

ActivitySample ActivityTracker::sampleOf(const Platform::FrontmostApplication& application,
                                         const ActivityTrackingSnapshot& snapshot)
{
    ActivitySample sample = ActivitySample::of(application, m_accessibilityTrusted, snapshot);
    if (!Platform::BrowserAutomation::supported().contains(sample.bundleId))
        return sample;
    using Kind = Platform::BrowserAutomation::ProbeOutcome::Kind;
    const auto page = m_browserPages->probe(sample.bundleId, application.processId);
    if (page.kind == Kind::denied) {
        setObserved(m_browserAutomationDenied, true);
    } else if (page.kind == Kind::success) {
        setObserved(m_browserAutomationDenied, false);
        sample.takePage(page, snapshot);
    }
    return sample;
}

void ActivityTracker::ensureSegment(const ActivitySample& sample)
{
    if (!m_modelContext)
        return;
    if (ActivitySegment* open = liveOpenSegment(); open && sample.continues(*open)) {
        setObserved(m_currentAppName, std::optional(sample.appName));
        return;
    }
    const QDateTime now = m_clock.now();
    finalizeOpenSegment(now);
    ActivitySegment::Fields fields;
    fields.startedAt = now;
    fields.appBundleId = sample.bundleId;
    fields.appName = sample.appName;
    fields.windowTitleSanitized = sample.title;
    fields.domain = sample.domain;
    fields.pathSanitized = sample.path;
    fields.appliedAttributionRuleIDsRawValue = QStringLiteral("[]");
    fields.createdAt = now;
    fields.updatedAt = now;
    auto segment = std::make_unique<ActivitySegment>(fields);
    segment->setUsageProfileID(m_usageProfileID);
    m_openSegment = m_modelContext->insert(std::move(segment));
    setObserved(m_currentAppName, std::optional(sample.appName));
}

void ActivityTracker::finalizeOpenSegment(const QDateTime& closeAt)
{
    ActivitySegment* segment = liveOpenSegment();
    m_openSegment = nullptr;
    if (!m_modelContext || !segment)
        return;
    const QDateTime end = std::max(closeAt, segment->startedAt());
    const qint64 lengthMs = segment->startedAt().msecsTo(end);
    bool dropped = false;
    if (lengthMs < qint64(minimumSegmentSeconds * 1000)) {
        // When the corrections cannot be read the segment is closed instead: deleting it
        // could strand them, and leaving it open would let it grow unseen.
        auto corrections = m_modelContext->tryFetch<AttributionCorrection>();
        if (corrections.ok()) {
            for (AttributionCorrection* correction : corrections.value()) {
                if (correction->segment() == segment)
                    m_modelContext->remove(correction);
            }
            m_modelContext->remove(segment);
            dropped = true;
        }
    }
    if (!dropped) {
        segment->setEndedAt(end);
        segment->setDurationMilliseconds(std::max<qint64>(lengthMs, 0));
        segment->setUpdatedAt(m_clock.now());
    }
}

ActivitySegment* ActivityTracker::liveOpenSegment() const
{
    // A segment removed by someone else (the account's deletion, say) is no longer ours.
    if (!m_openSegment || m_openSegment->isDeleted() || !m_openSegment->modelContext())
        return nullptr;
    return m_openSegment;
}

AppSettings* ActivityTracker::currentSettings() const
{
    if (!m_modelContext)
        return nullptr;
    Store::FetchDescriptor<AppSettings> first;
    first.sortBy = {{QStringLiteral("createdAt"), true}};
    first.fetchLimit = 1;
    auto found = m_modelContext->tryFetch(first);
    if (!found.ok() || found.value().isEmpty())
        return nullptr;
    return found.value().constFirst();
}

void ActivityTracker::recordIdleEvent(double idleSeconds)
{
    const qint64 minutes = std::max<qint64>(qint64(idleSeconds / 60), 1);
    const QDateTime now = m_clock.now();
    m_modelContext->insert(std::make_unique<ActivityTrackingEvent>(
        now, ActivityTrackingEventKind::idle, QStringLiteral("Ocioso por ~%1 min").arg(minutes),
        now));
}

void ActivityTracker::recoverStaleOpenSegments()
{
    Store::FetchDescriptor<ActivitySegment> open;
    open.conditions = {Store::Condition::is(QStringLiteral("endedAt"), QVariant())};
    auto found = m_modelContext->tryFetch(open);
    if (!found.ok() || found.value().isEmpty())
        return;
    IssueCommands::recoverOpenActivitySegments(found.value(), *m_modelContext, m_clock.now());
}

// A failed save is logged and stays pending for the store's automatic save; during a deletion
// of the local data the gate takes the samples back.
void ActivityTracker::saveIfChanged()
{
    if (m_gate && m_modelContext->hasChanges())
        m_gate->save(QStringLiteral("Não foi possível salvar o rastreamento: "));
}

#include "moc_ActivityTracker.cpp"
