/*
 * Turns the stored JSON object of consent receipts into a map and back. Reading is all or nothing:
 * `decodeAll` passes the entries to `decoded` one by one, and a single bad one empties the result.
 * Writing uses the same member names, so a change on one side needs its match on the other.
 */
#include "Sharing/ProfileUsageReceipt.h"

#include "Platform/Core/CheckedNumber.h"
#include "Platform/Core/Result.h"
#include "Sharing/SharingCoding.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <limits>

namespace {

using namespace Sharing;

std::optional<ProfileUsageReceipt> decoded(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    const std::optional<QUuid> profile = uuidFrom(object.value(QLatin1String("profileID")));
    const std::optional<QUuid> installation =
        uuidFrom(object.value(QLatin1String("installationID")));
    const QJsonValue accepted = object.value(QLatin1String("acceptedAt"));
    const QJsonValue days = object.value(QLatin1String("lastSentDays"));
    // A wrong kind has read as an empty object or 0 so far, so the kinds are checked here, before
    // any value is used.
    if (!value.isObject() || !profile || !installation || !accepted.isDouble() ||
        !days.isObject() || !fromSecondsSinceReferenceDate(accepted.toDouble()).isValid())
        return std::nullopt;
    ProfileUsageReceipt receipt{
        *profile, *installation, fromSecondsSinceReferenceDate(accepted.toDouble()), {}};
    const QJsonObject sent = days.toObject();
    for (auto day = sent.begin(); day != sent.end(); ++day) {
        const auto sentDay = Platform::CheckedNumber::integer(day.value().toDouble(),
                                                              std::numeric_limits<qint64>::min(),
                                                              std::numeric_limits<qint64>::max());
        if (!day.value().isDouble() || !sentDay)
            return std::nullopt;
        receipt.lastSentDays.insert(day.key(), sentDay.value());
    }
    return receipt;
}

} // namespace

QHash<QUuid, ProfileUsageReceipt> ProfileUsageReceipt::decodeAll(const QByteArray& json)
{
    // Empty bytes parse to a null document, which is no object and so gives no receipts.
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return {};
    QHash<QUuid, ProfileUsageReceipt> receipts;
    const QJsonObject object = document.object();
    for (auto entry = object.begin(); entry != object.end(); ++entry) {
        const std::optional<ProfileUsageReceipt> receipt = decoded(entry.value());
        if (!receipt)
            return {};
        // The key comes from the receipt itself, not from the entry's name, so two entries for one
        // profile leave only the later one.
        receipts.insert(receipt->profileID, *receipt);
    }
    return receipts;
}

QByteArray ProfileUsageReceipt::encodeAll(const QHash<QUuid, ProfileUsageReceipt>& receipts)
{
    QJsonObject object;
    for (const ProfileUsageReceipt& receipt : receipts) {
        QJsonObject days;
        // JSON numbers are doubles, exact for whole numbers up to 2^53, far above the 86,400
        // seconds of a day.
        for (auto day = receipt.lastSentDays.cbegin(); day != receipt.lastSentDays.cend(); ++day)
            days.insert(day.key(), double(day.value()));
        object.insert(
            upperText(receipt.profileID),
            QJsonObject{
                {QStringLiteral("profileID"), upperText(receipt.profileID)},
                {QStringLiteral("installationID"), upperText(receipt.installationID)},
                {QStringLiteral("acceptedAt"), secondsSinceReferenceDate(receipt.acceptedAt)},
                {QStringLiteral("lastSentDays"), days}});
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
