#include "Integrations/Backend/AdminDirectoryRecords.h"

#include "Integrations/Backend/WireCoding.h"

namespace {

// A summary object kept as it came; anything but an object does not fit.
Platform::JsonValue directorySummary(const Platform::JsonDecoder& decoder)
{
    if (!decoder.value().isObject())
        decoder.fail(QStringLiteral("esperava um objeto"));
    return decoder.value();
}

} // namespace

AdminUserDirectoryRow AdminUserDirectoryRow::decode(const Platform::JsonDecoder& decoder)
{
    AdminUserDirectoryRow row;
    row.profileId = decoder.member(u"profileId").uuid();
    row.sequenceNumber = WireCoding::optionalInteger(decoder, u"sequenceNumber");
    row.registeredAt = WireCoding::date(decoder.member(u"registeredAt"));
    row.type = WireEnum::decode<ForumUserType>(decoder.member(u"type"));
    row.accessVersion = decoder.member(u"accessVersion").integer();
    row.displayName = decoder.member(u"displayName").string();
    row.accountStatus = WireEnum::decode<ForumAccountStatus>(decoder.member(u"accountStatus"));
    row.identity = directorySummary(decoder.member(u"identity"));
    row.usage = directorySummary(decoder.member(u"usage"));
    row.forum = directorySummary(decoder.member(u"forum"));
    row.insights = directorySummary(decoder.member(u"insights"));
    return row;
}

AdminUserDirectoryPage AdminUserDirectoryPage::decode(const Platform::JsonDecoder& decoder)
{
    return {WireCoding::list<AdminUserDirectoryRow>(decoder.member(u"users")),
            WireCoding::optionalString(decoder, u"nextCursor")};
}

AdminUserActivityItem AdminUserActivityItem::decode(const Platform::JsonDecoder& decoder)
{
    AdminUserActivityItem item;
    item.id = decoder.member(u"id").uuid();
    item.createdAt = WireCoding::date(decoder.member(u"createdAt"));
    item.title = WireCoding::optionalString(decoder, u"title");
    item.body = WireCoding::optionalString(decoder, u"body");
    item.category = WireCoding::optionalString(decoder, u"category");
    item.status = WireCoding::optionalString(decoder, u"status");
    item.postId = WireCoding::optionalUuid(decoder, u"postId");
    item.day = WireCoding::optionalString(decoder, u"day");
    item.trackedSeconds = WireCoding::optionalInteger(decoder, u"trackedSeconds");
    item.suggestedImprovement = WireCoding::optionalString(decoder, u"suggestedImprovement");
    item.capturedAt = WireCoding::optionalDate(decoder, u"capturedAt");
    item.source = WireCoding::optionalString(decoder, u"source");
    return item;
}

AdminUserActivityPage AdminUserActivityPage::decode(const Platform::JsonDecoder& decoder)
{
    return {WireCoding::list<AdminUserActivityItem>(decoder.member(u"items")),
            WireCoding::optionalString(decoder, u"nextCursor"),
            WireCoding::optionalString(decoder, u"status")};
}

AdminDeveloperAccess AdminDeveloperAccess::decode(const Platform::JsonDecoder& decoder)
{
    return {decoder.member(u"profileId").uuid(),
            WireEnum::decode<ForumUserType>(decoder.member(u"type")),
            decoder.member(u"accessVersion").integer()};
}
