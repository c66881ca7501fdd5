// The texts of the notices popover, and how a notice and the unread count read aloud.
#pragma once

#include <QString>

class AppNotification;

namespace NotificationsPopoverText {

inline const QString title = QStringLiteral("Notificações");
inline const QString listAccessibilityLabel = QStringLiteral("Lista de notificações");
inline const QString emptyTitle = QStringLiteral("Sem avisos ainda");
inline const QString emptyDescription =
    QStringLiteral("Avisos do Velmo e das automações aparecerão aqui.");
inline const QString unread = QStringLiteral("Não lida");
inline const QString read = QStringLiteral("Lida");

// "1 notificação não lida", "3 notificações não lidas".
QString unreadBadgeAccessibilityLabel(int count);

// The source's label, the title shown, the body and whether it was read, as one sentence.
QString rowAccessibilityLabel(const AppNotification& notification);

// When it was recorded, as the row writes it: "7 de mar. de 2026, 14:30".
QString rowDate(const AppNotification& notification);

} // namespace NotificationsPopoverText
