// The desktop calendar as far as this build can see it: the Evolution Data Server calendar
// factory on the session bus (running or activatable) counts as a readable calendar store;
// without it the calendar is unavailable. The consent lives in the user defaults; a change of
// it raises the calendar's connection revision.
#pragma once

#include "Integrations/ConnectedApps/DesktopCalendarConnection.h"

#include <QString>

class ConnectedAppLifecycle;
namespace Platform {
class UserDefaults;
}

class SessionBusCalendarConnection final : public DesktopCalendarConnection {
public:
    static inline const QString calendarFactoryName =
        QStringLiteral("org.gnome.evolution.dataserver.Calendar8");

    SessionBusCalendarConnection(Platform::UserDefaults& defaults,
                                 ConnectedAppLifecycle& connections)
        : m_defaults(defaults), m_connections(connections)
    {
    }

    bool hasFullAccess() const override;
    bool shouldDisplay() const override;
    bool requestAccess() override;
    bool disconnect() override;

private:
    bool storeConsent(bool enabled);

    Platform::UserDefaults& m_defaults;
    ConnectedAppLifecycle& m_connections;
};
