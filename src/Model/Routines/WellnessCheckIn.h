// A record that the user took a pause, drank water or had a meal at some time, with an
// optional note. It has no relationships and no typed kind accessor.
#pragma once

#include "Model/Routines/WellnessCheckInKind.h"
#include "Platform/Store/PersistentModel.h"

#include <QDateTime>

class WellnessCheckIn final : public Store::PersistentModel {
public:
    // The raw string the schema gives a new record.
    static QString defaultKindRawValue();

    struct Fields {
        QString kindRawValue = defaultKindRawValue();
        QDateTime happenedAt; // the insertion instant when left invalid
        QString note;
        QDateTime createdAt = happenedAt;
        QDateTime updatedAt = happenedAt;
    };

    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }
    void stampInsertion(const QDateTime& now) override
    {
        stampUnset(now, {&m_f.happenedAt, &m_f.createdAt, &m_f.updatedAt});
    }

    WellnessCheckIn() : WellnessCheckIn(Fields{}) {}
    explicit WellnessCheckIn(const Fields& fields) : m_f(fields) {}
    WellnessCheckIn(WellnessCheckInKind kind, const QDateTime& happenedAt, const QString& note,
                    const QDateTime& createdAt, const QDateTime& updatedAt);

    ORV_STORED_FIELD(QString, kindRawValue, setKindRawValue)
    ORV_STORED_FIELD(QDateTime, happenedAt, setHappenedAt)
    ORV_STORED_FIELD(QString, note, setNote)
    ORV_STORED_FIELD(QDateTime, createdAt, setCreatedAt)
    ORV_STORED_FIELD(QDateTime, updatedAt, setUpdatedAt)

private:
    friend class Store::EntityBuilder<WellnessCheckIn>;

    Fields m_f;
};
