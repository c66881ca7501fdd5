// The notification a rule's notify action posts about the segment it matched, through the
// application's notification centre. The user's style for rule notifications can switch them
// off; a centre that may not post (the permission not given, or not known yet) refuses too,
// so the action is not reported as delivered when nothing can be shown.
#pragma once

#include "Platform/Notifications/NotificationAuthorizationStatus.h"

#include <QObject>
#include <QString>
#include <optional>

namespace Platform {
class UserDefaults;
class UserNotificationCenter;
} // namespace Platform

class RuleNotificationScheduler : public QObject {
public:
    static inline const QString categoryIdentifier = QStringLiteral("ovvelmo.rule");
    static inline const QString styleKey = QStringLiteral("notif.style.ruleNotify");

    // Asks the centre for its permission at once; both must outlive this object.
    RuleNotificationScheduler(Platform::UserNotificationCenter& center,
                              Platform::UserDefaults& defaults, QObject* parent = nullptr);

    // The trimmed custom message; otherwise the trimmed app name, " — " and the trimmed title
    // (or domain), either alone when the other is empty, or "Atividade registrada".
    static QString body(const QString& customMessage, const QString& appName,
                        const QString& windowTitle, const std::optional<QString>& domain);

    // Posts the notification a second from now under `identifier`, which replaces an earlier
    // one. False, posting nothing, when the style is "off", when the centre's last known
    // permission does not allow posting, or when the centre refuses the request.
    bool fire(const QString& customMessage, const QString& appName, const QString& windowTitle,
              const std::optional<QString>& domain, const QString& identifier);

    // Asks the centre again; firings use the answer once it has come.
    void refreshAuthorization();

private:
    bool mayPost() const;

    Platform::UserNotificationCenter& m_center;
    Platform::UserDefaults& m_defaults;
    std::optional<Platform::NotificationAuthorizationStatus> m_authorization;
};
