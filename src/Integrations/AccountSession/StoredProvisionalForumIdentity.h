// The provisional forum identity of this computer: the public name, the random device secret
// that only the provisional exchange ever sends, and the forum session it was given. Stored as
// one JSON object (dates in seconds since 2001-01-01, absent optionals left out).
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>
#include <optional>

struct StoredProvisionalForumIdentity {
    QString displayName;
    QString deviceSecret;
    std::optional<QString> sessionToken;
    std::optional<QUuid> profileID;
    std::optional<QDateTime> sessionExpiresAt;
    QDateTime createdAt;

    // A token that still runs 30 s after `now`.
    bool hasValidSession(const QDateTime& now) const;

    QByteArray toJson() const;
    // None for bytes that are not such an object (a required member missing or mistyped).
    static std::optional<StoredProvisionalForumIdentity> fromJson(const QByteArray& json);

    bool operator==(const StoredProvisionalForumIdentity&) const = default;
};
