// What the activity page asks of its window: the selected application, what the tracker saw at
// its last heartbeat, and the two permission prompts. A prompt shows only where the window can
// act on it; the page writes nothing to the store.
#pragma once

#include <QString>
#include <optional>

class ActivityTimelineHost {
public:
    struct TrackerStatus {
        std::optional<QString> liveStatus;
        bool accessibilityTrusted = true;
        // The desktop layer's "page reading refused"; false until it is connected.
        bool browserAutomationDenied = false;
    };

    virtual ~ActivityTimelineHost() = default;

    virtual std::optional<QString> selectedAppIdentity() const = 0;
    virtual void setSelectedAppIdentity(const std::optional<QString>& identity) = 0;
    // None while no tracker runs.
    virtual TrackerStatus trackerStatus() const = 0;
    // False where the desktop has no such request to make.
    virtual bool canRequestAccessibility() const = 0;
    virtual void requestAccessibility() = 0;
    virtual bool canOpenBrowserAutomationSettings() const = 0;
    virtual void openBrowserAutomationSettings() = 0;
};
