// The desktop calendar of the calendar tests: the calendar service's availability is the
// test's, the consent is the real preference in the defaults given.
#pragma once

#include "Integrations/ConnectedApps/DesktopCalendarConnection.h"
#include "Integrations/Connections/SystemCalendarConnectionPreferences.h"
#include "Platform/Defaults/UserDefaults.h"

class DesktopCalendarOnDefaults final : public DesktopCalendarConnection {
public:
    explicit DesktopCalendarOnDefaults(Platform::UserDefaults& defaults) : m_defaults(defaults) {}

    bool available = true;

    bool hasFullAccess() const override { return available; }
    bool shouldDisplay() const override
    {
        return SystemCalendarConnectionPreferences(m_defaults).shouldDisplay(available);
    }
    bool requestAccess() override
    {
        return available && SystemCalendarConnectionPreferences(m_defaults).setEnabled(true);
    }
    bool disconnect() override
    {
        return SystemCalendarConnectionPreferences(m_defaults).setEnabled(false);
    }

private:
    Platform::UserDefaults& m_defaults;
};
