// Automatic activity capture. While tracking is on (the settings record allows it and the
// "tracker.automaticEnabled" preference is not off) every heartbeat samples the application in
// front, its window title and, for a supported browser, the page in front, and keeps at most
// one open segment for it: the same activity extends the segment, another closes it and opens
// the next at the same instant. A window in front that cannot be read is an unknown
// application ("desconhecido"), so it closes the segment before it too. Idle input closes the
// segment where the idleness began and logs an idle event; a heartbeat after a long gap (sleep, a
// frozen process) closes it at the previous heartbeat. Segments shorter than five seconds are
// dropped with their corrections. Segments a previous run left open are closed at start.
//
// Heartbeats come from a timer at the settings' interval, and at once when another window is
// activated, the machine sleeps or wakes, or the session is locked or unlocked. A heartbeat,
// a start and a stop each save once, whatever they closed, opened or logged, so the store's
// listeners follow a heartbeat once. Store errors are dropped; pending changes go out with the
// next successful save. Main thread only.
#pragma once

#include "Activity/ActivityTracking.h"
#include "Activity/ActivityTrackingSnapshot.h"
#include "Commands/ServiceWriteGate.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <QUuid>
#include <memory>
#include <optional>

struct ActivitySample;
class ActivitySegment;
class AppSettings;
namespace Platform {
class BrowserPageReader;
class Clock;
class DesktopActivity;
struct FrontmostApplication;
class UserDefaults;
} // namespace Platform

class ActivityTracker : public QObject, public ActivityTracking {
    Q_OBJECT
public:
    static constexpr double minimumSegmentSeconds = 5;

    ActivityTracker(std::unique_ptr<Platform::DesktopActivity> desktop,
                    std::unique_ptr<Platform::BrowserPageReader> browserPages,
                    Platform::UserDefaults& defaults, const Platform::Clock& clock,
                    QObject* parent = nullptr);
    // Stops first: the context it was started on must still exist.
    ~ActivityTracker() override;

    void start(Store::ModelContext& modelContext) override;
    void stop() override;
    void pulse() override;
    // A new profile closes the open segment, so that none spans two profiles.
    void setUsageProfileID(const std::optional<QUuid>& id) override;

    bool isRunning() const { return m_modelContext != nullptr; }
    std::optional<QString> currentAppName() const { return m_currentAppName; }
    bool isIdle() const { return m_isIdle; }
    bool accessibilityTrusted() const override { return m_accessibilityTrusted; }
    bool browserAutomationDenied() const override { return m_browserAutomationDenied; }
    std::optional<QString> liveStatus() const override;
    bool allowBrowserPageReading() override;
    double scheduledHeartbeatSeconds() const { return m_scheduledHeartbeatSeconds; }

signals:
    // Any of the values above changed.
    void stateChanged();

private:
    void scheduleHeartbeat(double seconds);
    static double wantedHeartbeatSeconds(const AppSettings* settings);
    bool isGapSinceLastPulse(const QDateTime& now) const;
    QDateTime verifiedCloseTime(const QDateTime& now) const;
    void recoverStaleOpenSegments();
    AppSettings* currentSettings() const;
    void recordIdleEvent(double idleSeconds);
    void trackActivity(const ActivityTrackingSnapshot& snapshot, double idleThresholdSeconds);
    void ensureSegment(const ActivitySample& sample);
    ActivitySample sampleOf(const Platform::FrontmostApplication& application,
                            const ActivityTrackingSnapshot& snapshot);
    void finalizeOpenSegment(const QDateTime& closeAt);
    ActivitySegment* liveOpenSegment() const;
    void saveIfChanged();
    template <class T> void setObserved(T& field, const T& value);

    std::unique_ptr<Platform::DesktopActivity> m_desktop;
    std::unique_ptr<Platform::BrowserPageReader> m_browserPages;
    Platform::UserDefaults& m_defaults;
    const Platform::Clock& m_clock;

    std::optional<QString> m_currentAppName;
    bool m_isIdle = false;
    bool m_accessibilityTrusted = false;
    bool m_browserAutomationDenied = false;
    Store::ModelContext* m_modelContext = nullptr;
    // Over m_modelContext while the tracker runs.
    std::optional<ServiceWriteGate> m_gate;
    QTimer m_heartbeatTimer;
    ActivitySegment* m_openSegment = nullptr;
    std::optional<QUuid> m_usageProfileID;
    std::optional<QDateTime> m_lastPulseAt;
    double m_scheduledHeartbeatSeconds = 10;
};
