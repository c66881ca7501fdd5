/*
 * Names the check-in's stored fields for the store and turns a typed kind into the raw string that
 * is kept. Construction ends in the Fields constructor, and the schema points at members of that
 * same struct.
 */
#include "Model/Routines/WellnessCheckIn.h"

#include "Model/Common/RawValueEnum.h"
#include "Platform/Store/EntityBuilder.h"

QString WellnessCheckIn::defaultKindRawValue()
{
    return rawValue(WellnessCheckInKind::break_);
}

const Store::EntityDescription& WellnessCheckIn::entity()
{
    static const Store::EntityDescription e =
        Store::EntityBuilder<WellnessCheckIn>("WellnessCheckIn")
            .field("kindRawValue", &Fields::kindRawValue)
            .field("happenedAt", &Fields::happenedAt, true)
            .field("note", &Fields::note)
            .field("createdAt", &Fields::createdAt, true)
            .field("updatedAt", &Fields::updatedAt, true)
            .build();
    return e;
}

// All five Fields members are given here, so the struct's defaults, such as updatedAt following
// happenedAt, play no part.
WellnessCheckIn::WellnessCheckIn(WellnessCheckInKind kind, const QDateTime& happenedAt,
                                 const QString& note, const QDateTime& createdAt,
                                 const QDateTime& updatedAt)
    : WellnessCheckIn(Fields{rawValue(kind), happenedAt, note, createdAt, updatedAt})
{
}
