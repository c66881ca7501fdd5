// A record that the user took a pause, drank water or had a meal at some time, with an
// optional note. It has no relationships and no typed kind accessor.
#pragma once

#include "Model/Routines/WellnessCheckInKind.h"
#include "Platform/Store/PersistentModel.h"

#include <QDateTime>

class WellnessCheckIn final : public Store::PersistentModel {
public:
    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }

    WellnessCheckIn() = default;
    WellnessCheckIn(WellnessCheckInKind kind, const QDateTime& happenedAt, const QString& note,
                    const QDateTime& createdAt, const QDateTime& updatedAt);

    QString kindRawValue() const { return m_kindRawValue; }
    void setKindRawValue(const QString& v) { assign(m_kindRawValue, v); }
    QDateTime happenedAt() const { return m_happenedAt; }
    void setHappenedAt(const QDateTime& v) { assign(m_happenedAt, v); }
    QString note() const { return m_note; }
    void setNote(const QString& v) { assign(m_note, v); }
    QDateTime createdAt() const { return m_createdAt; }
    void setCreatedAt(const QDateTime& v) { assign(m_createdAt, v); }
    QDateTime updatedAt() const { return m_updatedAt; }
    void setUpdatedAt(const QDateTime& v) { assign(m_updatedAt, v); }

private:
    QString m_kindRawValue = QStringLiteral("break");
    QDateTime m_happenedAt = QDateTime::currentDateTimeUtc();
    QString m_note;
    QDateTime m_createdAt = m_happenedAt;
    QDateTime m_updatedAt = m_happenedAt;
};
