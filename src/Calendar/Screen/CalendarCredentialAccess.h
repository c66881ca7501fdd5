// Reads which calendar accounts are connected, in one Keychain call on the credentials'
// worker: the Google account the user chose for calendars (or the primary calendar account,
// or the first one), and every Microsoft calendar account by e-mail. An isolated process, or
// one whose local account is being reset, sees no account and reads nothing.
#pragma once

#include "Calendar/Screen/CalendarCredentialSnapshot.h"
#include "Platform/Core/ProcessFlags.h"

#include <QFuture>

class ConnectedAppCredentials;
namespace Platform {
class UserDefaults;
}

class CalendarCredentialAccess {
public:
    static inline const QString googleAccountKey =
        QStringLiteral("connectedApp.googleAccount.calendar");

    CalendarCredentialAccess(ConnectedAppCredentials& credentials,
                             const Platform::UserDefaults& defaults, ProcessFlags flags);

    QFuture<CalendarCredentialSnapshot> load() const;

private:
    ConnectedAppCredentials& m_credentials;
    const Platform::UserDefaults& m_defaults;
    ProcessFlags m_flags;
};
