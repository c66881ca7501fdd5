/*
 * Reads and writes the moderation queue's filter as JSON. The four fields are handled
 * independently through optional helpers, so a query may carry any mix of them, including none.
 */
#include "Integrations/Backend/ForumModerationQuery.h"

#include "Integrations/Backend/WireCoding.h"
#include "Integrations/Backend/WireEnum.h"

ForumModerationQuery ForumModerationQuery::decode(const Platform::JsonDecoder& decoder)
{
    ForumModerationQuery query;
    query.status = WireEnum::decodeOptional<ForumReportStatus>(decoder, u"status");
    query.reason = WireEnum::decodeOptional<ForumReportReason>(decoder, u"reason");
    query.createdAfter = WireCoding::optionalDate(decoder, u"createdAfter");
    query.createdBefore = WireCoding::optionalDate(decoder, u"createdBefore");
    return query;
}

Platform::JsonValue ForumModerationQuery::encode() const
{
    // WireCoding::date serves both directions, from a decoder and from a QDateTime, so its bare
    // name would be ambiguous as an argument; the lambda settles on the writing one.
    const auto dateValue = [](const QDateTime& instant) { return WireCoding::date(instant); };
    Platform::JsonValue::Object object;
    // The enum's type is spelled out because the function is passed on, not called, and no
    // argument is there to deduce it from.
    WireCoding::insertOptional(object, QStringLiteral("status"), status,
                               WireEnum::encode<ForumReportStatus>);
    WireCoding::insertOptional(object, QStringLiteral("reason"), reason,
                               WireEnum::encode<ForumReportReason>);
    WireCoding::insertOptional(object, QStringLiteral("createdAfter"), createdAfter, dateValue);
    WireCoding::insertOptional(object, QStringLiteral("createdBefore"), createdBefore, dateValue);
    return object;
}
