/*
 * Builds the directory records field by field from a JSON decoder, each nested record through its
 * own decode on that member's decoder. Required fields are read through member(), while optional
 * ones leave an empty optional behind. None of these functions returns an error value, so a bad
 * field has to surface through the decoder and whoever runs it.
 */
#include "Integrations/Backend/AdminDirectoryRecords.h"

#include "Integrations/Backend/WireCoding.h"
#include "Integrations/Backend/WireEnum.h"

namespace {

// Keeps "not sent" apart from false: without the key the answer is nullopt, with false sent it is
// false.
std::optional<bool> optionalBoolean(const Platform::JsonDecoder& parent, QStringView key)
{
    const auto member = parent.optionalMember(key);
    if (!member)
        return std::nullopt;
    return member->boolean();
}

} // namespace

AdminUserDirectoryRow::Identity
AdminUserDirectoryRow::Identity::decode(const Platform::JsonDecoder& decoder)
{
    Identity identity;
    // Stays text, so a kind this client does not know is carried along as it came.
    identity.kind = decoder.member(u"kind").string();
    identity.email = WireCoding::optionalString(decoder, u"email");
    identity.isPrivateEmail = optionalBoolean(decoder, u"isPrivateEmail");
    identity.code = decoder.member(u"code").string();
    return identity;
}

AdminUserDirectoryRow::Usage
AdminUserDirectoryRow::Usage::decode(const Platform::JsonDecoder& decoder)
{
    Usage usage;
    usage.status = decoder.member(u"status").string();
    usage.trackedSeconds = decoder.member(u"trackedSeconds").integer();
    usage.days = decoder.member(u"days").integer();
    return usage;
}

AdminUserDirectoryRow::ForumCounts
AdminUserDirectoryRow::ForumCounts::decode(const Platform::JsonDecoder& decoder)
{
    ForumCounts counts;
    counts.posts = decoder.member(u"posts").integer();
    counts.comments = decoder.member(u"comments").integer();
    return counts;
}

AdminUserDirectoryRow::Insights
AdminUserDirectoryRow::Insights::decode(const Platform::JsonDecoder& decoder)
{
    Insights insights;
    insights.status = decoder.member(u"status").string();
    insights.count = decoder.member(u"count").integer();
    return insights;
}

AdminUserDirectoryRow AdminUserDirectoryRow::decode(const Platform::JsonDecoder& decoder)
{
    AdminUserDirectoryRow row;
    row.profileId = decoder.member(u"profileId").uuid();
    // A row without a sequence number is still a valid row.
    row.sequenceNumber = WireCoding::optionalInteger(decoder, u"sequenceNumber");
    row.registeredAt = decoder.member(u"registeredAt").string();
    // The user type and the account status become enums, unlike the identity kind and the
    // summaries' statuses, which stay text.
    row.type = WireEnum::decode<ForumUserType>(decoder.member(u"type"));
    row.accessVersion = decoder.member(u"accessVersion").integer();
    row.displayName = decoder.member(u"displayName").string();
    row.accountStatus = WireEnum::decode<ForumAccountStatus>(decoder.member(u"accountStatus"));
    row.identity = Identity::decode(decoder.member(u"identity"));
    row.usage = Usage::decode(decoder.member(u"usage"));
    row.forum = ForumCounts::decode(decoder.member(u"forum"));
    row.insights = Insights::decode(decoder.member(u"insights"));
    return row;
}

AdminUserDirectoryPage AdminUserDirectoryPage::decode(const Platform::JsonDecoder& decoder)
{
    // The values are placed by position, so their order must follow the members of the struct.
    return {WireCoding::list<AdminUserDirectoryRow>(decoder.member(u"users")),
            WireCoding::optionalString(decoder, u"nextCursor")};
}

AdminUserActivityItem AdminUserActivityItem::decode(const Platform::JsonDecoder& decoder)
{
    // The kind that was asked for is not known here. Only id and createdAt are therefore required,
    // and a field that belongs to one kind stays empty for the others.
    AdminUserActivityItem item;
    item.id = decoder.member(u"id").string();
    item.createdAt = decoder.member(u"createdAt").string();
    item.title = WireCoding::optionalString(decoder, u"title");
    item.body = WireCoding::optionalString(decoder, u"body");
    item.category = WireCoding::optionalString(decoder, u"category");
    item.status = WireCoding::optionalString(decoder, u"status");
    item.postId = WireCoding::optionalString(decoder, u"postId");
    item.day = WireCoding::optionalString(decoder, u"day");
    item.trackedSeconds = WireCoding::optionalInteger(decoder, u"trackedSeconds");
    item.suggestedImprovement = WireCoding::optionalString(decoder, u"suggestedImprovement");
    item.capturedAt = WireCoding::optionalString(decoder, u"capturedAt");
    item.source = WireCoding::optionalString(decoder, u"source");
    return item;
}

AdminUserActivityPage AdminUserActivityPage::decode(const Platform::JsonDecoder& decoder)
{
    // nextCursor and status have the same type, so swapping them would still compile; the order of
    // the struct decides which is which.
    return {WireCoding::list<AdminUserActivityItem>(decoder.member(u"items")),
            WireCoding::optionalString(decoder, u"nextCursor"),
            WireCoding::optionalString(decoder, u"status")};
}

AdminDeveloperAccess AdminDeveloperAccess::decode(const Platform::JsonDecoder& decoder)
{
    // Filled by position as well: profile, type, version.
    return {decoder.member(u"profileId").uuid(),
            WireEnum::decode<ForumUserType>(decoder.member(u"type")),
            decoder.member(u"accessVersion").integer()};
}
