// What the personal cloud sync can be in, and the records its states carry: a failure the user
// may retry, and the readiness blockers that keep the sync from being switched on. The failure
// and the blocker read and write as JSON objects; an unknown category or id does not read.
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

enum class PersonalCloudFailureCategory {
    offline,
    authentication,
    restricted,
    quota,
    conflict,
    rateLimited,
    zoneBusy,
    zoneNotFound,
    zoneDeletedByUser,
    databaseInvalid,
    changeTokenExpired,
    partialFailure,
    migrationRequired,
    recoverable
};

enum class PersonalCloudBlockerID {
    capabilityNotAssociated,
    remoteNotificationsNotConfigured,
    storeLocationMigration,
    completeStoreInventory,
    manualBibleCloudSchema,
    realAccountValidation,
    twoMacValidation,
    // Account conditions: only ever named by a migration state, never in the inventory.
    accountChanged,
    accountMarkerUnreadable,
    accountIsolationUnverified,
    crossBoundaryRelationships
};

namespace PersonalCloudCodes {

const QList<PersonalCloudFailureCategory>& allCategories();
QString rawValue(PersonalCloudFailureCategory category);
std::optional<PersonalCloudFailureCategory> categoryFromRaw(const QString& raw);

const QList<PersonalCloudBlockerID>& allBlockerIDs();
QString rawValue(PersonalCloudBlockerID id);
std::optional<PersonalCloudBlockerID> blockerIDFromRaw(const QString& raw);

} // namespace PersonalCloudCodes

struct PersonalCloudFailure {
    PersonalCloudFailureCategory category = PersonalCloudFailureCategory::recoverable;
    QString message;
    std::optional<double> retryAfter;
    QList<PersonalCloudFailureCategory> partialCategories;

    QJsonObject toJson() const;
    // None unless "category", "message" and "partialCategories" are there and read.
    static std::optional<PersonalCloudFailure> fromJson(const QJsonObject& json);
    bool operator==(const PersonalCloudFailure&) const = default;
};

struct PersonalCloudReadinessBlocker {
    PersonalCloudBlockerID id = PersonalCloudBlockerID::capabilityNotAssociated;
    // English: what is missing, for whoever builds the sync.
    QString summary;
    QStringList affectedPaths;
    bool blocksAdapterInstantiation = true;

    QJsonObject toJson() const;
    // None unless all four keys are there and read.
    static std::optional<PersonalCloudReadinessBlocker> fromJson(const QJsonObject& json);
    bool operator==(const PersonalCloudReadinessBlocker&) const = default;
};

namespace PersonalCloudSyncStates {

// The last import or export event that succeeded.
struct Synced {
    QDateTime at;
    bool operator==(const Synced&) const = default;
};
struct RecoverableError {
    PersonalCloudFailure failure;
    bool operator==(const RecoverableError&) const = default;
};
// Activation waits on the blockers or account conditions named.
struct MigrationRequired {
    QList<PersonalCloudBlockerID> ids;
    bool operator==(const MigrationRequired&) const = default;
};

enum class Plain { local, checking, available, syncing, offline, noAccount, restricted, quota, conflict };

} // namespace PersonalCloudSyncStates

using PersonalCloudSyncState =
    std::variant<PersonalCloudSyncStates::Plain, PersonalCloudSyncStates::Synced,
                 PersonalCloudSyncStates::RecoverableError,
                 PersonalCloudSyncStates::MigrationRequired>;
