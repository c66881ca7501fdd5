// The desktop calendar of the connected-apps tests: whether its service answers, and the
// user's consent, both set by the test.
#pragma once

#include "Integrations/ConnectedApps/DesktopCalendarConnection.h"

#include <optional>

class FakeDesktopCalendar final : public DesktopCalendarConnection {
public:
    bool available = false;
    std::optional<bool> consent;

    bool hasFullAccess() const override { return available; }
    bool shouldDisplay() const override { return consent.value_or(available); }
    bool requestAccess() override
    {
        if (!available)
            return false;
        consent = true;
        return true;
    }
    bool disconnect() override
    {
        consent = false;
        return true;
    }
};
