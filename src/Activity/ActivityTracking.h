// What the runtime services and the activity page need of the activity tracker, which
// implements it.
#pragma once

#include <QString>
#include <QUuid>
#include <optional>

namespace Store {
class ModelContext;
}

class ActivityTracking {
public:
    virtual ~ActivityTracking() = default;

    // Starts recording into the context; does nothing while it already has a context.
    virtual void start(Store::ModelContext& modelContext) = 0;
    // Closes the open segment and lets go of the context; a later start starts again.
    virtual void stop() = 0;
    // One heartbeat step at once, so a changed tracking or private-mode setting applies
    // without waiting for the next one.
    virtual void pulse() = 0;
    // The signed-in forum profile the next segments are recorded for; none while signed out.
    virtual void setUsageProfileID(const std::optional<QUuid>& id) = 0;

    // "Ocioso", "Rastreando: " and the application, or none while nothing is tracked.
    virtual std::optional<QString> liveStatus() const { return std::nullopt; }
    virtual bool accessibilityTrusted() const { return true; }
    // The browser in front refused to show its page at the last heartbeat.
    virtual bool browserAutomationDenied() const { return false; }
    // Asks the desktop to let browsers show their pages; false when it cannot.
    virtual bool allowBrowserPageReading() { return false; }
};
