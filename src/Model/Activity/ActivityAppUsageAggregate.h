// Lifetime usage totals of one application, kept from earlier versions. Nothing creates or
// changes these rows any more: they are loaded with the store, read as the base of the
// per-application metrics and deleted with the local account, so the record has readers only.
#pragma once

#include "Platform/Store/PersistentModel.h"

#include <QDateTime>
#include <QSet>

class ActivityAppUsageAggregate final : public Store::PersistentModel {
public:
    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }

    QString appIdentity() const { return m_appIdentity; }
    QString appBundleId() const { return m_appBundleId; }
    QString appName() const { return m_appName; }
    qint64 durationMilliseconds() const { return m_durationMilliseconds; }
    qint64 sessionCount() const { return m_sessionCount; }
    QString taskStableIDsRawValue() const { return m_taskStableIDsRawValue; }
    QDateTime firstUsedAt() const { return m_firstUsedAt; }
    QDateTime lastUsedAt() const { return m_lastUsedAt; }
    QDateTime updatedAt() const { return m_updatedAt; }

    // The stable IDs of the tasks the application's time counted for; empty when the stored
    // text is not a JSON array of strings.
    QSet<QString> taskStableIDs() const;

private:
    QString m_appIdentity;
    QString m_appBundleId;
    QString m_appName;
    qint64 m_durationMilliseconds = 0;
    qint64 m_sessionCount = 0;
    QString m_taskStableIDsRawValue = QStringLiteral("[]");
    QDateTime m_firstUsedAt = QDateTime::currentDateTimeUtc();
    QDateTime m_lastUsedAt = m_firstUsedAt;
    QDateTime m_updatedAt = m_firstUsedAt;
};
