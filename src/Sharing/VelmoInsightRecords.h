// The records insight sharing keeps so that consent, revocation and remote deletion survive a
// restart: one consent receipt per forum profile (bound to the disclosure's version and
// evidence hash) and the remote copies of ideas still to be deleted. Both are JSON arrays with
// upper-case ids and points in time as seconds since 2001-01-01 UTC; decoding needs every key
// and ignores others, and a list that cannot be read is empty.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

struct VelmoInsightConsentReceipt {
    QUuid profileID;
    QString disclosureVersion;
    QString evidenceHash;
    QDateTime acceptedAt;

    bool operator==(const VelmoInsightConsentReceipt&) const = default;

    static QList<VelmoInsightConsentReceipt> decodeList(const QByteArray& json);
    static QByteArray encodeList(const QList<VelmoInsightConsentReceipt>& receipts);
};

struct VelmoInsightPendingDeletion {
    QUuid profileID;
    // The transfer the idea was uploaded under, which names the remote record.
    QUuid transferID;

    bool operator==(const VelmoInsightPendingDeletion&) const = default;

    static QList<VelmoInsightPendingDeletion> decodeList(const QByteArray& json);
    static QByteArray encodeList(const QList<VelmoInsightPendingDeletion>& deletions);
};
