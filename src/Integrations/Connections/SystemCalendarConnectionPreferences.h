// The user's own on/off choice for the desktop calendar, which overrides the system permission in
// both directions; without a choice the permission decides.
#pragma once

#include <QString>

namespace Platform {
class UserDefaults;
}

class SystemCalendarConnectionPreferences {
public:
    static inline const QString enabledKey = QStringLiteral("connectedApp.appleCalendar.enabled");

    explicit SystemCalendarConnectionPreferences(Platform::UserDefaults& defaults)
        : m_defaults(defaults)
    {
    }

    bool shouldDisplay(bool hasSystemAccess) const;
    // True only when the value reads back as written.
    bool setEnabled(bool enabled);

private:
    Platform::UserDefaults& m_defaults;
};
