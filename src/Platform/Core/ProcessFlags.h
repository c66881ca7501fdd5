// The three flags by which the whole process isolates itself when it runs for design
// previews, for automated tests or for UI automation: the store then lives in memory, the
// account session is isolated, no runtime services start, no notifications are scheduled and
// network clients stay off.
#pragma once

#include <QProcessEnvironment>
#include <QStringList>

struct ProcessFlags {
    // "XCODE_RUNNING_FOR_PREVIEWS" is exactly "1".
    bool isRunningForPreviews = false;
    // "XCTestConfigurationFilePath" is set, whatever its value (even empty).
    bool isRunningForTests = false;
    // One whole argument is "--ui-testing-skip-legal".
    bool isAutomationIsolationRequested = false;

    // Any of the three.
    bool isIsolated() const
    {
        return isRunningForPreviews || isRunningForTests || isAutomationIsolationRequested;
    }

    static ProcessFlags evaluate(const QProcessEnvironment& environment,
                                 const QStringList& arguments);
    // This process's flags, evaluated on first use from its environment and its command line
    // as it was started (so they can be read before the application object exists, and
    // arguments the toolkit consumes still count), then kept. Safe from any thread.
    static const ProcessFlags& current();

    bool operator==(const ProcessFlags&) const = default;
};
