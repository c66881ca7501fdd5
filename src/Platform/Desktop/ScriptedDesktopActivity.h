// A desktop whose state the caller sets: for isolated processes and for tests of the
// tracker. Setting another application in front announces its activation, as the live
// desktop does; the other signals are emitted by the caller.
#pragma once

#include "Platform/Desktop/DesktopActivity.h"

namespace Platform {

class ScriptedDesktopActivity : public DesktopActivity {
public:
    using DesktopActivity::DesktopActivity;

    std::optional<FrontmostApplication> frontmostApplication() override { return m_frontmost; }
    double secondsSinceLastInput() override { return m_idleSeconds; }
    bool isAccessibilityTrusted() override { return m_trusted; }

    void setFrontmostApplication(const std::optional<FrontmostApplication>& application);
    void setSecondsSinceLastInput(double seconds) { m_idleSeconds = seconds; }
    void setAccessibilityTrusted(bool trusted) { m_trusted = trusted; }

private:
    std::optional<FrontmostApplication> m_frontmost;
    double m_idleSeconds = 0;
    bool m_trusted = true;
};

} // namespace Platform
