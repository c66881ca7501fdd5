// What the contract backend keeps in memory: members with their sessions, consents and
// shared data, and the forum's posts, comments, reports and moderation history. Enumerations are
// kept as the wire's raw strings: the backend is written apart from the client, so that a
// client that drifts from the wire fails against it.
#pragma once

#include "Platform/Json/JsonValue.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QUuid>
#include <optional>

namespace ContractBackend {

struct Member {
    QUuid id;
    qint64 sequenceNumber = 0;
    QString displayName;
    QString role = QStringLiteral("member");
    QString type = QStringLiteral("user");
    QString accountStatus = QStringLiteral("active");
    QString moderationStatus = QStringLiteral("clear");
    std::optional<QString> badge;
    QDateTime joinedAt;
    QDateTime updatedAt;
    // The policy versions last accepted; none before the first acceptance.
    std::optional<std::pair<QString, QString>> acceptedPolicy;
    qint64 accessVersion = 0;
    std::optional<QString> deviceSecret;
    // The Apple user a web sign-in bound to this member.
    std::optional<QString> appleUserIdentifier;
    // What the owner's directory shows of the sign-in: the e-mail when known, whether it is a
    // private relay address, and the identity's code.
    std::optional<QString> email;
    std::optional<bool> isPrivateEmail;
    QString identityCode;
    QSet<QUuid> blocked;
    // "localOnly" until the profile first consents; then "active" or "revoked".
    QString usageConsent = QStringLiteral("localOnly");
    // The disclosure an active usage consent accepted.
    QString usageConsentVersion;
    QMap<QString, qint64> usageDays;
    // The installation that sent each day.
    QMap<QString, QString> usageDayInstallations;
    bool insightConsent = false;
    QMap<QUuid, Platform::JsonValue> insights;
};

struct Reactions {
    QSet<QUuid> support;
    QSet<QUuid> useful;
};

struct Post {
    QUuid id;
    QUuid author;
    QString category;
    QString title;
    QString body;
    QString status = QStringLiteral("active");
    QString visibility = QStringLiteral("publicVisible");
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<QDateTime> editedAt;
    std::optional<QDateTime> lockedAt;
    qint64 version = 1;
    std::optional<QString> appVersion;
    std::optional<QString> macOSVersion;
    std::optional<QString> linkUrl;
    Reactions reactions;
};

struct Comment {
    QUuid id;
    QUuid postID;
    std::optional<QUuid> parentCommentID;
    QUuid author;
    QString body;
    QString status = QStringLiteral("active");
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<QDateTime> editedAt;
    qint64 version = 1;
    Reactions reactions;
};

struct Report {
    QUuid id;
    QUuid reporter;
    QString targetKind;
    QUuid targetID;
    QString reason;
    QString details;
    QDateTime createdAt;
    QString status = QStringLiteral("open");
    std::optional<QDateTime> reviewedAt;
    std::optional<QUuid> reviewer;
    std::optional<QString> resolution;
};

} // namespace ContractBackend
