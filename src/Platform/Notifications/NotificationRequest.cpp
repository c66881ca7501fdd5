/*
 * Checks a request before it is accepted and reports the first problem found: identifier, then
 * trigger, then user info.
 */
#include "Platform/Notifications/NotificationRequest.h"

#include <cmath>

namespace Platform {

namespace {

bool isKeptUserInfoValue(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        return true;
    // The stored type counts, not whether it converts: 3.0 passes, while the int 3 is refused, as
    // are infinity and NaN.
    return value.typeId() == QMetaType::Double && std::isfinite(value.toDouble());
}

} // namespace

std::optional<NotificationError> NotificationRequest::validationError() const
{
    if (identifier.isEmpty())
        return NotificationError{QStringLiteral("A notificação precisa de um identificador.")};
    if (trigger) {
        if (auto error = trigger->validationError())
            return error;
    }
    for (auto it = content.userInfo.begin(); it != content.userInfo.end(); ++it) {
        if (!isKeptUserInfoValue(it.value())) {
            return NotificationError{
                QStringLiteral(
                    "O valor de \"%1\" nas informações da notificação precisa ser um texto ou um número.")
                    .arg(it.key())};
        }
    }
    return std::nullopt;
}

} // namespace Platform
