/*
 * Turns a firing into a request to the notification centre when the user's style and the last
 * known permission allow it. refreshAuthorization stores the permission in m_authorization and
 * mayPost reads it, so fire decides at once instead of waiting for an answer. The style is read
 * anew at each firing.
 */
#include "Commands/RuleNotificationScheduler.h"

#include "Model/Common/RawValueEnum.h"
#include "Model/Settings/NotificationStyle.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Notifications/UserNotificationCenter.h"

#include <QFuture>
#include <QPointer>

RuleNotificationScheduler::RuleNotificationScheduler(Platform::UserNotificationCenter& center,
                                                     Platform::UserDefaults& defaults,
                                                     QObject* parent)
    : QObject(parent), m_center(center), m_defaults(defaults)
{
    // Until an answer has come, m_authorization is empty and fire returns false.
    refreshAuthorization();
}

QString RuleNotificationScheduler::body(const QString& customMessage, const QString& appName,
                                        const QString& windowTitle,
                                        const std::optional<QString>& domain)
{
    const QString message = customMessage.trimmed();
    if (!message.isEmpty())
        return message;
    // The domain is looked at only when the title is blank, so the two never appear together. App
    // "Editor" with title "Notas " gives "Editor — Notas"; without a title and domain it gives
    // "Editor".
    QString context = windowTitle.trimmed();
    if (context.isEmpty() && domain)
        context = domain->trimmed();
    const QString app = appName.trimmed();
    if (app.isEmpty())
        return context.isEmpty() ? QStringLiteral("Atividade registrada") : context;
    return context.isEmpty() ? app : app + QStringLiteral(" — ") + context;
}

bool RuleNotificationScheduler::fire(const QString& customMessage, const QString& appName,
                                     const QString& windowTitle,
                                     const std::optional<QString>& domain,
                                     const QString& identifier)
{
    // A stored text that names no known style falls back to the banner with sound.
    const NotificationStyle style =
        fromRaw<NotificationStyle>(m_defaults.stringValue(styleKey).value_or(QString()))
            .value_or(NotificationStyle::bannerSound);
    if (style == NotificationStyle::off || !mayPost())
        return false;

    Platform::NotificationRequest request;
    request.identifier = identifier;
    request.content.title = QStringLiteral("Orv-Velmo — automação");
    request.content.body = body(customMessage, appName, windowTitle, domain);
    request.content.sound = playsSound(style) ? Platform::NotificationSound::Default
                                              : Platform::NotificationSound::None;
    request.content.threadIdentifier = categoryIdentifier;
    request.content.categoryIdentifier = categoryIdentifier;
    request.content.userInfo = {{QStringLiteral("ovvelmo.category"), categoryIdentifier},
                                {QStringLiteral("ovvelmo.source.id"), identifier}};
    request.trigger = Platform::NotificationTrigger::timeInterval(1, false);
    // True means that the centre took the request; the notification itself comes later, when the
    // trigger is due.
    return m_center.add(request).ok();
}

void RuleNotificationScheduler::refreshAuthorization()
{
    QFuture<Platform::NotificationAuthorizationStatus> status = m_center.authorizationStatus();
    // An answer that is already there is stored at once, so a firing right after construction can
    // use it. Otherwise the previous value stays in force until the continuation below replaces
    // it.
    if (status.isFinished()) {
        m_authorization = status.result();
        return;
    }
    // The centre answers on the main thread. No context object: one gone before the answer
    // (the application ending) would trip Qt's check; the guard makes it return instead.
    status.then([scheduler = QPointer(this)](Platform::NotificationAuthorizationStatus answer) {
        if (scheduler)
            scheduler->m_authorization = answer;
    });
}

bool RuleNotificationScheduler::mayPost() const
{
    using Status = Platform::NotificationAuthorizationStatus;
    // An empty optional equals none of these values, so an unknown permission refuses.
    return m_authorization == Status::Authorized || m_authorization == Status::Provisional ||
           m_authorization == Status::Ephemeral;
}
