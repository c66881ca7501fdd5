// The desktop as it is: the X11 active window named by its desktop entry, idle time from the
// first source that answers (the X server's screen-saver count on X11, then Mutter's
// IdleMonitor, the freedesktop ScreenSaver, logind's idle hint), sleep and lock from logind.
//
// There is no permission to ask on X11, so window titles count as readable there; under
// Wayland they do only while an X11 window is active (XWayland's own clients).
#pragma once

#include "Platform/Desktop/DesktopActivity.h"
#include "Platform/Desktop/DesktopBuses.h"
#include "Platform/Desktop/DesktopEntryIndex.h"

namespace Platform {

class LogindSession;
class X11ActiveWindow;

class LiveDesktopActivity : public DesktopActivity {
public:
    explicit LiveDesktopActivity(DesktopBuses buses = {},
                                 DesktopEntryIndex entries = DesktopEntryIndex(),
                                 QObject* parent = nullptr);
    ~LiveDesktopActivity() override;

    std::optional<FrontmostApplication> frontmostApplication() override;
    double secondsSinceLastInput() override;
    bool isAccessibilityTrusted() override;

private:
    DesktopBuses m_buses;
    DesktopEntryIndex m_entries;
    X11ActiveWindow* m_window;
    LogindSession* m_logind;
};

} // namespace Platform
