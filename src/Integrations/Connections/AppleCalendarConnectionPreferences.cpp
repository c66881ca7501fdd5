/*
 * Lets a stored choice override system access when deciding on display, and reports a write as
 * done only if it reads back equal.
 */
#include "Integrations/Connections/AppleCalendarConnectionPreferences.h"

#include "Platform/Defaults/UserDefaults.h"

bool AppleCalendarConnectionPreferences::shouldDisplay(bool hasSystemAccess) const
{
    return m_defaults.boolValue(enabledKey).value_or(hasSystemAccess);
}

bool AppleCalendarConnectionPreferences::setEnabled(bool enabled)
{
    m_defaults.setBool(enabledKey, enabled);
    return m_defaults.boolValue(enabledKey) == enabled;
}
