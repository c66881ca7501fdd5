/*
 * Finds the active owner's UUID in the preferences, or makes one when the stored text is missing
 * or does not parse.
 */
#include "Integrations/Messaging/MessagingProfileScope.h"

#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Json/JsonForms.h"

namespace MessagingProfileScope {

QUuid currentOwnerID(Platform::UserDefaults& defaults)
{
    const QString key = QString::fromUtf16(activeOwnerIDKey);
    if (const auto stored = defaults.stringValue(key))
        if (const auto owner = Platform::JsonForms::uuidFromText(*stored))
            return *owner;
    const QUuid owner = QUuid::createUuid();
    // Stored before it is returned, so the next call finds the same owner.
    defaults.setString(key, Platform::JsonForms::uuidText(owner));
    return owner;
}

} // namespace MessagingProfileScope
