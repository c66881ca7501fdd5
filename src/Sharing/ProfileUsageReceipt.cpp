#include "Sharing/ProfileUsageReceipt.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QTimeZone>

namespace {

const QDateTime referenceDate(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());

QString upperText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QUuid> uuid(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    const QUuid id = QUuid::fromString(value.toString());
    return id.isNull() ? std::nullopt : std::optional(id);
}

std::optional<ProfileUsageReceipt> decoded(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    const std::optional<QUuid> profile = uuid(object.value(QLatin1String("profileID")));
    const std::optional<QUuid> installation = uuid(object.value(QLatin1String("installationID")));
    const QJsonValue accepted = object.value(QLatin1String("acceptedAt"));
    const QJsonValue days = object.value(QLatin1String("lastSentDays"));
    if (!value.isObject() || !profile || !installation || !accepted.isDouble() || !days.isObject())
        return std::nullopt;
    ProfileUsageReceipt receipt{
        *profile, *installation, referenceDate.addMSecs(qint64(accepted.toDouble() * 1000.0)), {}};
    const QJsonObject sent = days.toObject();
    for (auto day = sent.begin(); day != sent.end(); ++day) {
        if (!day.value().isDouble())
            return std::nullopt;
        receipt.lastSentDays.insert(day.key(), qint64(day.value().toDouble()));
    }
    return receipt;
}

} // namespace

QHash<QUuid, ProfileUsageReceipt> ProfileUsageReceipt::decodeAll(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return {};
    QHash<QUuid, ProfileUsageReceipt> receipts;
    const QJsonObject object = document.object();
    for (auto entry = object.begin(); entry != object.end(); ++entry) {
        const std::optional<ProfileUsageReceipt> receipt = decoded(entry.value());
        if (!receipt)
            return {};
        receipts.insert(receipt->profileID, *receipt);
    }
    return receipts;
}

QByteArray ProfileUsageReceipt::encodeAll(const QHash<QUuid, ProfileUsageReceipt>& receipts)
{
    QJsonObject object;
    for (const ProfileUsageReceipt& receipt : receipts) {
        QJsonObject days;
        for (auto day = receipt.lastSentDays.cbegin(); day != receipt.lastSentDays.cend(); ++day)
            days.insert(day.key(), double(day.value()));
        object.insert(
            upperText(receipt.profileID),
            QJsonObject{{QStringLiteral("profileID"), upperText(receipt.profileID)},
                        {QStringLiteral("installationID"), upperText(receipt.installationID)},
                        {QStringLiteral("acceptedAt"),
                         double(referenceDate.msecsTo(receipt.acceptedAt)) / 1000.0},
                        {QStringLiteral("lastSentDays"), days}});
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
