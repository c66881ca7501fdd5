#include "Platform/Desktop/ScriptedDesktopActivity.h"

namespace Platform {

void ScriptedDesktopActivity::setFrontmostApplication(
    const std::optional<FrontmostApplication>& application)
{
    const bool activated = application && (!m_frontmost || *m_frontmost != *application);
    m_frontmost = application;
    if (activated)
        emit applicationActivated();
}

} // namespace Platform
