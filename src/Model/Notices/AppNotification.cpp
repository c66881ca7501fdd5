/*
 * Describes the notice record to the store and interprets its raw fields for display. The source
 * is kept as text, so source() converts it on each call and displayTitle() relies on that result.
 */
#include "Model/Notices/AppNotification.h"

#include "Model/Common/RawValueEnum.h"
#include "Platform/Store/EntityBuilder.h"

QString AppNotification::defaultSourceRawValue()
{
    return rawValue(AppNotificationSource::system);
}

const Store::EntityDescription& AppNotification::entity()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const Store::EntityDescription e =
        Store::EntityBuilder<AppNotification>("AppNotification")
            .field("title", &Fields::title)
            .field("body", &Fields::body)
            .field("sourceRawValue", &Fields::sourceRawValue)
            .field("createdAt", &Fields::createdAt, true)
            .field("read", &Fields::read)
            .build();
    return e;
}

// Fills Fields by position, so the arguments must follow its member order; swapped title and body
// would still compile.
AppNotification::AppNotification(const QString& title, const QString& body,
                                 AppNotificationSource source, const QDateTime& createdAt,
                                 bool read)
    : AppNotification(Fields{title, body, rawValue(source), createdAt, read})
{
}

AppNotificationSource AppNotification::source() const
{
    return fromRaw<AppNotificationSource>(m_f.sourceRawValue)
        .value_or(AppNotificationSource::system);
}

QString AppNotification::displayTitle() const
{
    // Rewording happens on reading and leaves the stored title alone: "Agenda criou 3 tarefas"
    // from the calendar shows as "Reuniões e Eventos criou 3 tarefas".
    static const QString oldPrefix = QStringLiteral("Agenda criou ");
    if (source() != AppNotificationSource::calendar || !m_f.title.startsWith(oldPrefix))
        return m_f.title;
    return QStringLiteral("Reuniões e Eventos criou ") + m_f.title.mid(oldPrefix.size());
}
