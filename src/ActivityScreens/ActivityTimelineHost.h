// What the activity page asks of its window: to keep the selected application, and the two
// permission prompts. A prompt shows only where the window can act on it; the page writes
// nothing to the store.
#pragma once

#include <QString>
#include <optional>

class ActivityTimelineHost {
public:
    virtual ~ActivityTimelineHost() = default;

    virtual void setSelectedAppIdentity(const std::optional<QString>& identity) = 0;
    // False where the desktop has no such request to make.
    virtual bool canRequestAccessibility() const = 0;
    virtual void requestAccessibility() = 0;
    virtual bool canOpenBrowserAutomationSettings() const = 0;
    virtual void openBrowserAutomationSettings() = 0;
};
