// What this computer keeps to recognise the personal cloud account its data was first tied
// to, without keeping the account's name: a random salt and the keyed digest of the name.
// Stored as one JSON object with sorted keys, the date in milliseconds since 1970.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

struct PersonalCloudAccountMarker {
    // 1 is the only format written and accepted.
    qint64 formatVersion = 1;
    // 32 bytes, URL-safe Base64 without padding.
    QString saltBase64URL;
    // HMAC-SHA-256 of the account's name keyed with the salt, in the same form.
    QString userRecordDigest;
    QDateTime recordedAt;

    QByteArray toJson() const;
    // None unless the bytes are an object with the four keys and their types.
    static std::optional<PersonalCloudAccountMarker> fromJson(const QByteArray& json);

    bool operator==(const PersonalCloudAccountMarker&) const = default;
};
