// This installation's consent to share the daily tracked totals of one forum profile: since
// when (nothing tracked before it is sent) and the value the backend last accepted for each
// day. The receipts of every profile are kept as one JSON object keyed by the profile's
// upper-case id; points in time are seconds since 2001-01-01 UTC, as the receipts were
// always written.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QString>
#include <QUuid>
#include <optional>

struct ProfileUsageReceipt {
    QUuid profileID;
    QUuid installationID;
    QDateTime acceptedAt;
    // Day key ("yyyy-MM-dd", UTC) to seconds.
    QMap<QString, qint64> lastSentDays;

    bool operator==(const ProfileUsageReceipt&) const = default;

    // Every receipt of the document, or none at all when any member of any receipt is missing
    // or of the wrong kind: a document that cannot be read counts as no consent.
    static QHash<QUuid, ProfileUsageReceipt> decodeAll(const QByteArray& json);
    static QByteArray encodeAll(const QHash<QUuid, ProfileUsageReceipt>& receipts);
};
