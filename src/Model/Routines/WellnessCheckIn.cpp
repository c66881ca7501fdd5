#include "Model/Routines/WellnessCheckIn.h"

const Store::EntityDescription& WellnessCheckIn::entity()
{
    static const Store::EntityDescription e =
        Store::EntityBuilder<WellnessCheckIn>("WellnessCheckIn")
            .attribute("kindRawValue", &WellnessCheckIn::m_kindRawValue)
            .attribute("happenedAt", &WellnessCheckIn::m_happenedAt, true)
            .attribute("note", &WellnessCheckIn::m_note)
            .attribute("createdAt", &WellnessCheckIn::m_createdAt, true)
            .attribute("updatedAt", &WellnessCheckIn::m_updatedAt, true)
            .build();
    return e;
}

WellnessCheckIn::WellnessCheckIn(WellnessCheckInKind kind, const QDateTime& happenedAt,
                                 const QString& note, const QDateTime& createdAt,
                                 const QDateTime& updatedAt)
    : m_kindRawValue(rawValue(kind)), m_happenedAt(happenedAt), m_note(note),
      m_createdAt(createdAt), m_updatedAt(updatedAt)
{
}
