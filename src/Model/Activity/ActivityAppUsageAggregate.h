// Lifetime usage totals of one application, kept from earlier versions. Nothing creates or
// changes these rows any more: they are loaded with the store, read as the base of the
// per-application metrics and deleted with the local account, so the record has readers only.
#pragma once

#include "Platform/Store/PersistentModel.h"

#include <QDateTime>
#include <QSet>

class ActivityAppUsageAggregate final : public Store::PersistentModel {
public:
    struct Fields {
        QString appIdentity;
        QString appBundleId;
        QString appName;
        qint64 durationMilliseconds = 0;
        qint64 sessionCount = 0;
        QString taskStableIDsRawValue = QStringLiteral("[]");
        QDateTime firstUsedAt; // the insertion instant when left invalid
        QDateTime lastUsedAt = firstUsedAt;
        QDateTime updatedAt = firstUsedAt;
    };

    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }
    void stampInsertion(const QDateTime& now) override
    {
        stampUnset(now, {&m_f.firstUsedAt, &m_f.lastUsedAt, &m_f.updatedAt});
    }

    ActivityAppUsageAggregate() : ActivityAppUsageAggregate(Fields{}) {}
    explicit ActivityAppUsageAggregate(const Fields& fields) : m_f(fields) {}

    QString appIdentity() const { return m_f.appIdentity; }
    QString appBundleId() const { return m_f.appBundleId; }
    QString appName() const { return m_f.appName; }
    qint64 durationMilliseconds() const { return m_f.durationMilliseconds; }
    qint64 sessionCount() const { return m_f.sessionCount; }
    QString taskStableIDsRawValue() const { return m_f.taskStableIDsRawValue; }
    QDateTime firstUsedAt() const { return m_f.firstUsedAt; }
    QDateTime lastUsedAt() const { return m_f.lastUsedAt; }
    QDateTime updatedAt() const { return m_f.updatedAt; }

    // The stable IDs of the tasks the application's time counted for; empty when the stored
    // text is not a JSON array of strings.
    QSet<QString> taskStableIDs() const;

private:
    friend class Store::EntityBuilder<ActivityAppUsageAggregate>;

    Fields m_f;
};
