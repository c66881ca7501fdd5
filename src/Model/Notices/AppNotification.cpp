#include "Model/Notices/AppNotification.h"

const Store::EntityDescription& AppNotification::entity()
{
    static const Store::EntityDescription e =
        Store::EntityBuilder<AppNotification>("AppNotification")
            .attribute("title", &AppNotification::m_title)
            .attribute("body", &AppNotification::m_body)
            .attribute("sourceRawValue", &AppNotification::m_sourceRawValue)
            .attribute("createdAt", &AppNotification::m_createdAt, true)
            .attribute("read", &AppNotification::m_read)
            .build();
    return e;
}

AppNotification::AppNotification(const QString& title, const QString& body,
                                 AppNotificationSource source, const QDateTime& createdAt,
                                 bool read)
    : m_title(title), m_body(body), m_sourceRawValue(rawValue(source)), m_createdAt(createdAt),
      m_read(read)
{
}

AppNotificationSource AppNotification::source() const
{
    return fromRaw<AppNotificationSource>(m_sourceRawValue).value_or(AppNotificationSource::system);
}

QString AppNotification::displayTitle() const
{
    static const QString oldPrefix = QStringLiteral("Agenda criou ");
    if (source() != AppNotificationSource::calendar || !m_title.startsWith(oldPrefix))
        return m_title;
    return QStringLiteral("Reuniões e Eventos criou ") + m_title.mid(oldPrefix.size());
}
