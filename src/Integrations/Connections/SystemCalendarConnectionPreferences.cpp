/*
 * Combines the stored choice with the system permission, and writes the choice.
 */
#include "Integrations/Connections/SystemCalendarConnectionPreferences.h"

#include "Platform/Defaults/UserDefaults.h"

bool SystemCalendarConnectionPreferences::shouldDisplay(bool hasSystemAccess) const
{
    return m_defaults.boolValue(enabledKey).value_or(hasSystemAccess);
}

bool SystemCalendarConnectionPreferences::setEnabled(bool enabled)
{
    m_defaults.setBool(enabledKey, enabled);
    // A value missing after the write compares unequal to either bool.
    return m_defaults.boolValue(enabledKey) == enabled;
}
