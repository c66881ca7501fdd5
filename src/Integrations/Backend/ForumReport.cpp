/*
 * Maps a report to and from its JSON object. Required fields are read directly, while the details
 * and the reviewer's fields go through the optional helpers, so a report nobody has decided yet
 * still decodes. Encoding mirrors this by leaving out the keys of empty optionals.
 */
#include "Integrations/Backend/ForumReport.h"

#include "Integrations/Backend/WireCoding.h"
#include "Integrations/Backend/WireEnum.h"

ForumReport ForumReport::decode(const Platform::JsonDecoder& decoder)
{
    ForumReport report;
    report.id = decoder.member(u"id").uuid();
    report.reporterID = decoder.member(u"reporterID").uuid();
    report.target = ForumTarget::decode(decoder.member(u"target"));
    report.reason = WireEnum::decode<ForumReportReason>(decoder.member(u"reason"));
    // None and an empty text stay distinct: an absent key gives no value, "" gives a present empty
    // string.
    report.details = WireCoding::optionalString(decoder, u"details");
    report.createdAt = WireCoding::date(decoder.member(u"createdAt"));
    report.status = WireEnum::decode<ForumReportStatus>(decoder.member(u"status"));
    report.reviewedAt = WireCoding::optionalDate(decoder, u"reviewedAt");
    report.reviewerID = WireCoding::optionalUuid(decoder, u"reviewerID");
    report.resolution = WireCoding::optionalString(decoder, u"resolution");
    return report;
}

Platform::JsonValue ForumReport::encode() const
{
    // insertOptional wants a callable that turns the held value into JSON; this one serves both
    // free-text fields.
    const auto text = [](const QString& value) { return Platform::JsonValue(value); };
    Platform::JsonValue::Object object{{QStringLiteral("id"), WireCoding::uuid(id)},
                                       {QStringLiteral("reporterID"), WireCoding::uuid(reporterID)},
                                       {QStringLiteral("target"), target.encode()},
                                       {QStringLiteral("reason"), WireEnum::encode(reason)}};
    WireCoding::insertOptional(object, QStringLiteral("details"), details, text);
    // Appending here keeps the object in field order; WireCoding::body sorts keys anyway when it
    // writes a request.
    object.emplace_back(QStringLiteral("createdAt"), WireCoding::date(createdAt));
    object.emplace_back(QStringLiteral("status"), WireEnum::encode(status));
    // A lambda is needed because WireCoding::date is overloaded for reading and writing, so its
    // bare name could not be deduced as the template argument.
    WireCoding::insertOptional(object, QStringLiteral("reviewedAt"), reviewedAt,
                               [](const QDateTime& instant) { return WireCoding::date(instant); });
    WireCoding::insertOptional(object, QStringLiteral("reviewerID"), reviewerID,
                               [](const QUuid& reviewer) { return WireCoding::uuid(reviewer); });
    WireCoding::insertOptional(object, QStringLiteral("resolution"), resolution, text);
    return object;
}
