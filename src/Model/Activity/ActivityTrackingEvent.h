// One entry of the tracker's own log: an idle period, or the segments closed after an
// unclean end. Readers parse the kind themselves; the record has no typed kind.
#pragma once

#include "Model/Activity/ActivityTrackingEventKind.h"
#include "Platform/Store/PersistentModel.h"

#include <QDateTime>

class ActivityTrackingEvent final : public Store::PersistentModel {
public:
    // The raw string the schema gives a new record.
    static QString defaultKindRawValue();

    struct Fields {
        QDateTime occurredAt; // the insertion instant when left invalid
        QString kindRawValue = defaultKindRawValue();
        QString detail;
        QDateTime createdAt = occurredAt;
    };

    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }
    void stampInsertion(const QDateTime& now) override
    {
        stampUnset(now, {&m_f.occurredAt, &m_f.createdAt});
    }

    ActivityTrackingEvent() : ActivityTrackingEvent(Fields{}) {}
    explicit ActivityTrackingEvent(const Fields& fields) : m_f(fields) {}
    ActivityTrackingEvent(const QDateTime& occurredAt, ActivityTrackingEventKind kind,
                          const QString& detail, const QDateTime& createdAt);

    ORV_STORED_FIELD(QDateTime, occurredAt, setOccurredAt)
    ORV_STORED_FIELD(QString, kindRawValue, setKindRawValue)
    ORV_STORED_FIELD(QString, detail, setDetail)
    ORV_STORED_FIELD(QDateTime, createdAt, setCreatedAt)

private:
    friend class Store::EntityBuilder<ActivityTrackingEvent>;

    Fields m_f;
};
