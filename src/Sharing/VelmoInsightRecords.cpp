/*
 * Turns the two kinds of record list into compact JSON and back. Both decoders hand decodeAll a
 * function that reads one element, and both encoders write the same keys those functions look up,
 * so a key changed on one side only makes stored lists read back as empty. No error is reported:
 * to the caller, a damaged list and an empty one look the same.
 */
#include "Sharing/VelmoInsightRecords.h"

#include "Sharing/SharingCoding.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace Sharing;

// Every element of the array, or none at all when one cannot be read.
template <class T, class Decode> QList<T> decodeAll(const QByteArray& json, Decode decode)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    // Empty bytes, which a caller passes when nothing is stored yet, parse to a null document and
    // leave here as an empty list.
    if (!document.isArray())
        return {};
    QList<T> list;
    for (const QJsonValue& element : document.array()) {
        const std::optional<T> decoded = decode(element.toObject());
        // toObject() turns a non-object into an empty object, so decoding it first does no harm.
        // With three elements and the second unreadable, the result is empty, not the two good
        // ones.
        if (!element.isObject() || !decoded)
            return {};
        list.append(*decoded);
    }
    return list;
}

} // namespace

QList<VelmoInsightConsentReceipt> VelmoInsightConsentReceipt::decodeList(const QByteArray& json)
{
    return decodeAll<VelmoInsightConsentReceipt>(
        json, [](const QJsonObject& object) -> std::optional<VelmoInsightConsentReceipt> {
            const auto profile = uuidFrom(object.value(QLatin1String("profileID")));
            const QJsonValue version = object.value(QLatin1String("disclosureVersion"));
            const QJsonValue hash = object.value(QLatin1String("evidenceHash"));
            const QJsonValue accepted = object.value(QLatin1String("acceptedAt"));
            const QDateTime acceptedAt = fromSecondsSinceReferenceDate(accepted.toDouble());
            if (!profile || !version.isString() || !hash.isString() || !accepted.isDouble() ||
                !acceptedAt.isValid())
                return std::nullopt;
            return VelmoInsightConsentReceipt{*profile, version.toString(), hash.toString(),
                                              acceptedAt};
        });
}

QByteArray VelmoInsightConsentReceipt::encodeList(const QList<VelmoInsightConsentReceipt>& receipts)
{
    QJsonArray array;
    for (const VelmoInsightConsentReceipt& receipt : receipts)
        array.append(QJsonObject{
            {QStringLiteral("profileID"), upperText(receipt.profileID)},
            {QStringLiteral("disclosureVersion"), receipt.disclosureVersion},
            {QStringLiteral("evidenceHash"), receipt.evidenceHash},
            {QStringLiteral("acceptedAt"), secondsSinceReferenceDate(receipt.acceptedAt)}});
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

QList<VelmoInsightPendingDeletion> VelmoInsightPendingDeletion::decodeList(const QByteArray& json)
{
    return decodeAll<VelmoInsightPendingDeletion>(
        json, [](const QJsonObject& object) -> std::optional<VelmoInsightPendingDeletion> {
            const auto profile = uuidFrom(object.value(QLatin1String("profileID")));
            const auto transfer = uuidFrom(object.value(QLatin1String("transferID")));
            // Both ids are needed: the profile decides whose sign-in may delete the copy, the
            // transfer which copy it is.
            if (!profile || !transfer)
                return std::nullopt;
            return VelmoInsightPendingDeletion{*profile, *transfer};
        });
}

QByteArray
VelmoInsightPendingDeletion::encodeList(const QList<VelmoInsightPendingDeletion>& deletions)
{
    QJsonArray array;
    for (const VelmoInsightPendingDeletion& deletion : deletions)
        array.append(QJsonObject{{QStringLiteral("profileID"), upperText(deletion.profileID)},
                                 {QStringLiteral("transferID"), upperText(deletion.transferID)}});
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}
