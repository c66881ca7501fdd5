#include "App/Notices/NotificationsPopoverText.h"

#include "Model/Common/DateFormatting.h"
#include "Model/Notices/AppNotification.h"
#include "Platform/Core/CountPhrase.h"

namespace NotificationsPopoverText {

QString unreadBadgeAccessibilityLabel(int count)
{
    return CountPhrase::of(count, QStringLiteral("notificação não lida"),
                           QStringLiteral("notificações não lidas"));
}

namespace {

// Sentences joined as a screen reader reads them: one full stop after each, none doubled after
// a text that already ends its sentence, and an empty one left out.
QString sentences(const QStringList& parts)
{
    QString joined;
    for (const QString& part : parts) {
        const QString text = part.trimmed();
        if (text.isEmpty())
            continue;
        if (!joined.isEmpty())
            joined += u' ';
        joined += text;
        if (!QStringView(u".!?…").contains(text.back()))
            joined += u'.';
    }
    return joined.chopped(joined.endsWith(u'.') ? 1 : 0);
}

} // namespace

QString rowAccessibilityLabel(const AppNotification& notification)
{
    return sentences(
        {::title(notification.source()) + QStringLiteral(": ") + notification.displayTitle(),
         notification.body(), notification.read() ? read : unread});
}

QString rowDate(const AppNotification& notification)
{
    return formattedPTBR(notification.createdAt(), DateStyle::abbreviated, TimeStyle::shortened);
}

} // namespace NotificationsPopoverText
