// The owner profile to which messaging connections belong: a UUID kept in the preferences
// under "messaging.profile.activeOwnerID" (upper case), made on first use and replaced only
// when what is stored there is not a UUID. Read afresh every time, never cached.
#pragma once

#include <QUuid>

namespace Platform {
class UserDefaults;
}

namespace MessagingProfileScope {

inline constexpr char16_t activeOwnerIDKey[] = u"messaging.profile.activeOwnerID";

QUuid currentOwnerID(Platform::UserDefaults& defaults);

} // namespace MessagingProfileScope
