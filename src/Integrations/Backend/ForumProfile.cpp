/*
 * Converts a member's profile to and from JSON. Role, user type, account status and moderation
 * status are four separate enumerations, each read from its own key. ForumPrivacyPolicy later
 * judges three of them, so what is decoded here decides who can read bug reports.
 */
#include "Integrations/Backend/ForumProfile.h"

#include "Integrations/Backend/WireCoding.h"
#include "Integrations/Backend/WireEnum.h"

ForumProfile ForumProfile::decode(const Platform::JsonDecoder& decoder)
{
    ForumProfile profile;
    profile.id = decoder.member(u"id").uuid();
    profile.displayName = decoder.member(u"displayName").string();
    profile.role = WireEnum::decode<ForumRole>(decoder.member(u"role"));
    // When the optional decoding gives no value, the member becomes a plain `user`, a type that
    // canReadBugs turns down. Absence thus never grants access.
    profile.type =
        WireEnum::decodeOptional<ForumUserType>(decoder, u"type").value_or(ForumUserType::user);
    profile.accountStatus = WireEnum::decode<ForumAccountStatus>(decoder.member(u"accountStatus"));
    profile.moderationStatus =
        WireEnum::decode<ForumModerationStatus>(decoder.member(u"moderationStatus"));
    // Unlike `type`, the badge has no fallback and stays without a value.
    profile.badge = WireEnum::decodeOptional<ForumBadgeState>(decoder, u"badge");
    profile.joinedAt = WireCoding::date(decoder.member(u"joinedAt"));
    profile.updatedAt = WireCoding::date(decoder.member(u"updatedAt"));
    return profile;
}

Platform::JsonValue ForumProfile::encode() const
{
    Platform::JsonValue::Object object{
        {QStringLiteral("id"), WireCoding::uuid(id)},
        {QStringLiteral("displayName"), displayName},
        {QStringLiteral("role"), WireEnum::encode(role)},
        {QStringLiteral("type"), WireEnum::encode(type)},
        {QStringLiteral("accountStatus"), WireEnum::encode(accountStatus)},
        {QStringLiteral("moderationStatus"), WireEnum::encode(moderationStatus)}};
    WireCoding::insertOptional(object, QStringLiteral("badge"), badge,
                               WireEnum::encode<ForumBadgeState>);
    object.emplace_back(QStringLiteral("joinedAt"), WireCoding::date(joinedAt));
    object.emplace_back(QStringLiteral("updatedAt"), WireCoding::date(updatedAt));
    return object;
}
