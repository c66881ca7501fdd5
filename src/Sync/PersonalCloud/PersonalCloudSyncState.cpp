/*
 * Turns failure categories and blocker ids into text codes and back, and builds the JSON of
 * failures and blockers on top of those codes. One constant table for each enum serves both
 * directions and the list of all values, so the three cannot disagree. Reading is strict: a single
 * unknown code or a value of the wrong JSON type makes the whole record unreadable, rather than
 * leaving it half filled.
 */
#include "Sync/PersonalCloud/PersonalCloudSyncState.h"

#include <QJsonArray>
#include <array>

namespace {

// Pairs of enum value and code, searched from the front. N must match the number of rows: more
// rows than N do not compile, while fewer leave trailing entries with the enum's zero value and a
// null text, which all() would list as a repeat of the first enumerator.
template <class E, std::size_t N> struct CloudCodeTable {
    std::array<std::pair<E, const char*>, N> cases;

    QList<E> all() const
    {
        QList<E> list;
        for (const auto& [value, raw] : cases)
            list.append(value);
        return list;
    }
    // A value without a row gives a null string, and fromRaw finds no row for that. An enumerator
    // added without a row would therefore be written but make its record unreadable.
    QString raw(E value) const
    {
        for (const auto& [candidate, raw] : cases)
            if (candidate == value)
                return QString::fromLatin1(raw);
        return {};
    }
    // The match is exact, including case: "quota" reads, "Quota" gives none.
    std::optional<E> fromRaw(const QString& text) const
    {
        for (const auto& [value, raw] : cases)
            if (text == QLatin1String(raw))
                return value;
        return std::nullopt;
    }
};

using Category = PersonalCloudFailureCategory;
// These texts are what the JSON holds, so renaming one makes records written earlier unreadable.
// The row order is the order of allCategories().
constexpr CloudCodeTable<Category, 14> categoryCodes{{{
    {Category::offline, "offline"},
    {Category::authentication, "authentication"},
    {Category::restricted, "restricted"},
    {Category::quota, "quota"},
    {Category::conflict, "conflict"},
    {Category::rateLimited, "rateLimited"},
    {Category::zoneBusy, "zoneBusy"},
    {Category::zoneNotFound, "zoneNotFound"},
    {Category::zoneDeletedByUser, "zoneDeletedByUser"},
    {Category::databaseInvalid, "databaseInvalid"},
    {Category::changeTokenExpired, "changeTokenExpired"},
    {Category::partialFailure, "partialFailure"},
    {Category::migrationRequired, "migrationRequired"},
    {Category::recoverable, "recoverable"},
}}};

using Blocker = PersonalCloudBlockerID;
constexpr CloudCodeTable<Blocker, 11> blockerIDCodes{{{
    {Blocker::capabilityNotAssociated, "capabilityNotAssociated"},
    {Blocker::remoteNotificationsNotConfigured, "remoteNotificationsNotConfigured"},
    {Blocker::storeLocationMigration, "storeLocationMigration"},
    {Blocker::completeStoreInventory, "completeStoreInventory"},
    {Blocker::manualBibleCloudSchema, "manualBibleCloudSchema"},
    {Blocker::realAccountValidation, "realAccountValidation"},
    {Blocker::twoMacValidation, "twoMacValidation"},
    {Blocker::accountChanged, "accountChanged"},
    {Blocker::accountMarkerUnreadable, "accountMarkerUnreadable"},
    {Blocker::accountIsolationUnverified, "accountIsolationUnverified"},
    {Blocker::crossBoundaryRelationships, "crossBoundaryRelationships"},
}}};

} // namespace

namespace PersonalCloudCodes {

const QList<PersonalCloudFailureCategory>& allCategories()
{
    // Built on the first call and kept until the process ends, so the returned reference stays
    // valid for callers.
    static const QList<PersonalCloudFailureCategory> list = categoryCodes.all();
    return list;
}
QString rawValue(PersonalCloudFailureCategory category)
{
    return categoryCodes.raw(category);
}
std::optional<PersonalCloudFailureCategory> categoryFromRaw(const QString& raw)
{
    return categoryCodes.fromRaw(raw);
}

const QList<PersonalCloudBlockerID>& allBlockerIDs()
{
    static const QList<PersonalCloudBlockerID> list = blockerIDCodes.all();
    return list;
}
QString rawValue(PersonalCloudBlockerID id)
{
    return blockerIDCodes.raw(id);
}
std::optional<PersonalCloudBlockerID> blockerIDFromRaw(const QString& raw)
{
    return blockerIDCodes.fromRaw(raw);
}

} // namespace PersonalCloudCodes

QJsonObject PersonalCloudFailure::toJson() const
{
    QJsonArray partial;
    for (const PersonalCloudFailureCategory each : partialCategories)
        partial.append(PersonalCloudCodes::rawValue(each));
    QJsonObject json{{"category", PersonalCloudCodes::rawValue(category)},
                     {"message", message},
                     {"partialCategories", partial}};
    // Without a delay the key is left out instead of written as null; fromJson accepts both as no
    // delay.
    if (retryAfter)
        json.insert("retryAfter", *retryAfter);
    return json;
}

std::optional<PersonalCloudFailure> PersonalCloudFailure::fromJson(const QJsonObject& json)
{
    // A missing key or a value that is not text becomes an empty string here, which matches no
    // code.
    const auto category = PersonalCloudCodes::categoryFromRaw(json.value("category").toString());
    const QJsonValue message = json.value("message");
    const QJsonValue partial = json.value("partialCategories");
    const QJsonValue retry = json.value("retryAfter");
    // The delay may be absent, null or a number. Anything else, such as the text "5", rejects the
    // failure instead of dropping the delay.
    if (!category || !message.isString() || !partial.isArray() ||
        !(retry.isUndefined() || retry.isNull() || retry.isDouble()))
        return std::nullopt;
    PersonalCloudFailure failure{*category, message.toString(), std::nullopt, {}};
    if (retry.isDouble())
        failure.retryAfter = retry.toDouble();
    // Order and repeats are kept. One unknown entry rejects the whole failure, so a partial
    // failure is never shown with fewer categories than were written.
    for (const QJsonValue& each : partial.toArray()) {
        const auto partialCategory = PersonalCloudCodes::categoryFromRaw(each.toString());
        if (!partialCategory)
            return std::nullopt;
        failure.partialCategories.append(*partialCategory);
    }
    return failure;
}

QJsonObject PersonalCloudReadinessBlocker::toJson() const
{
    return {{"id", PersonalCloudCodes::rawValue(id)},
            {"summary", summary},
            {"affectedPaths", QJsonArray::fromStringList(affectedPaths)},
            {"blocksAdapterInstantiation", blocksAdapterInstantiation}};
}

std::optional<PersonalCloudReadinessBlocker>
PersonalCloudReadinessBlocker::fromJson(const QJsonObject& json)
{
    const auto id = PersonalCloudCodes::blockerIDFromRaw(json.value("id").toString());
    const QJsonValue summary = json.value("summary");
    const QJsonValue paths = json.value("affectedPaths");
    const QJsonValue blocks = json.value("blocksAdapterInstantiation");
    // A JSON number such as 1 does not count as a boolean here.
    if (!id || !summary.isString() || !paths.isArray() || !blocks.isBool())
        return std::nullopt;
    PersonalCloudReadinessBlocker blocker{*id, summary.toString(), {}, blocks.toBool()};
    for (const QJsonValue& each : paths.toArray()) {
        // This check is needed because toString() would turn a number into an empty path without
        // any sign of it. An empty array is valid and gives no paths.
        if (!each.isString())
            return std::nullopt;
        blocker.affectedPaths.append(each.toString());
    }
    return blocker;
}
