// One entry of the tracker's own log: an idle period, or the segments closed after an
// unclean end. Readers parse the kind themselves; the record has no typed kind.
#pragma once

#include "Model/Activity/ActivityTrackingEventKind.h"
#include "Platform/Store/PersistentModel.h"

#include <QDateTime>

class ActivityTrackingEvent final : public Store::PersistentModel {
public:
    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }

    ActivityTrackingEvent() = default;
    ActivityTrackingEvent(const QDateTime& occurredAt, ActivityTrackingEventKind kind,
                          const QString& detail, const QDateTime& createdAt);

    QDateTime occurredAt() const { return m_occurredAt; }
    void setOccurredAt(const QDateTime& v) { assign(m_occurredAt, v); }
    QString kindRawValue() const { return m_kindRawValue; }
    void setKindRawValue(const QString& v) { assign(m_kindRawValue, v); }
    QString detail() const { return m_detail; }
    void setDetail(const QString& v) { assign(m_detail, v); }
    QDateTime createdAt() const { return m_createdAt; }
    void setCreatedAt(const QDateTime& v) { assign(m_createdAt, v); }

private:
    QDateTime m_occurredAt = QDateTime::currentDateTimeUtc();
    QString m_kindRawValue = QStringLiteral("heartbeat");
    QString m_detail;
    QDateTime m_createdAt = m_occurredAt;
};
