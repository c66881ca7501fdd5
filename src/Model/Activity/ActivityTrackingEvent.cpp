/*
 * Describes one tracker log entry to the store and builds entries from a typed kind, which is kept
 * only as its raw text.
 */
#include "Model/Activity/ActivityTrackingEvent.h"

#include "Model/Common/RawValueEnum.h"
#include "Platform/Store/EntityBuilder.h"

QString ActivityTrackingEvent::defaultKindRawValue()
{
    return rawValue(ActivityTrackingEventKind::heartbeat);
}

const Store::EntityDescription& ActivityTrackingEvent::entity()
{
    static const Store::EntityDescription e =
        Store::EntityBuilder<ActivityTrackingEvent>("ActivityTrackingEvent")
            .field("occurredAt", &Fields::occurredAt, true)
            .field("kindRawValue", &Fields::kindRawValue)
            .field("detail", &Fields::detail)
            .field("createdAt", &Fields::createdAt, true)
            .build();
    return e;
}

// The values fill Fields in declaration order; swapping kindRawValue and detail there would still
// compile but store each in the other's place. The createdAt given here replaces the default
// copied from occurredAt, even when invalid.
ActivityTrackingEvent::ActivityTrackingEvent(const QDateTime& occurredAt,
                                             ActivityTrackingEventKind kind, const QString& detail,
                                             const QDateTime& createdAt)
    : ActivityTrackingEvent(Fields{occurredAt, rawValue(kind), detail, createdAt})
{
}
