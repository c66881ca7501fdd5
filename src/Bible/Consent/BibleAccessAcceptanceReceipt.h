// The record of one acceptance of the Bible module's conditions, stored as a JSON object with
// the keys "id" (upper-case UUID), "version", "acceptedAt" (seconds since 2001-01-01 UTC, a
// number), "locale" and "evidenceHash". Decoding needs all five with their types and ignores
// any other key.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

struct BibleAccessAcceptanceReceipt {
    QUuid id;
    QString version;
    QDateTime acceptedAt;
    QString locale;
    QString evidenceHash;

    QByteArray encoded() const;
    static std::optional<BibleAccessAcceptanceReceipt> decoded(const QByteArray& json);

    bool operator==(const BibleAccessAcceptanceReceipt&) const = default;
};
