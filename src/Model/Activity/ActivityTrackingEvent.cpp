#include "Model/Activity/ActivityTrackingEvent.h"

const Store::EntityDescription& ActivityTrackingEvent::entity()
{
    static const Store::EntityDescription e =
        Store::EntityBuilder<ActivityTrackingEvent>("ActivityTrackingEvent")
            .attribute("occurredAt", &ActivityTrackingEvent::m_occurredAt, true)
            .attribute("kindRawValue", &ActivityTrackingEvent::m_kindRawValue)
            .attribute("detail", &ActivityTrackingEvent::m_detail)
            .attribute("createdAt", &ActivityTrackingEvent::m_createdAt, true)
            .build();
    return e;
}

ActivityTrackingEvent::ActivityTrackingEvent(const QDateTime& occurredAt,
                                             ActivityTrackingEventKind kind, const QString& detail,
                                             const QDateTime& createdAt)
    : m_occurredAt(occurredAt), m_kindRawValue(rawValue(kind)), m_detail(detail),
      m_createdAt(createdAt)
{
}
