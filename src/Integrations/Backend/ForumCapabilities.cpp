/*
 * Works out what a user may do in the forum, either from a profile's status and role or from flags
 * the backend sent. readOnly is the floor that forProfile falls back to for accounts without full
 * standing. encode and decode share one set of member names, so a record written by the first can
 * be read by the second.
 */
#include "Integrations/Backend/ForumCapabilities.h"

#include "Integrations/Backend/ForumProfile.h"

ForumCapabilities ForumCapabilities::readOnly()
{
    // Only reading is set; the other flags keep their declared defaults.
    ForumCapabilities capabilities;
    capabilities.canRead = true;
    return capabilities;
}

ForumCapabilities ForumCapabilities::forProfile(const ForumProfile& profile)
{
    // Standing is tested before the role, so a blocked moderator is left with reading alone.
    if (profile.accountStatus != ForumAccountStatus::active ||
        profile.moderationStatus == ForumModerationStatus::blocked)
        return readOnly();
    // Any role other than member counts as staff, including one added to the enumeration later.
    const bool staff = profile.role != ForumRole::member;
    ForumCapabilities capabilities;
    capabilities.canRead = true;
    capabilities.canPublish = true;
    // Restriction takes away commenting and nothing else: an active, restricted member can still
    // publish, react, report and block.
    capabilities.canComment = profile.moderationStatus != ForumModerationStatus::restricted;
    capabilities.canReact = true;
    capabilities.canReport = true;
    capabilities.canBlock = true;
    capabilities.canModerate = staff;
    capabilities.canViewAuditLog = staff;
    return capabilities;
}

ForumCapabilities ForumCapabilities::decode(const Platform::JsonDecoder& decoder)
{
    // The flags are taken as sent, with no check against the rules in forProfile, and none is read
    // as optional.
    ForumCapabilities capabilities;
    capabilities.canRead = decoder.member(u"canRead").boolean();
    capabilities.canPublish = decoder.member(u"canPublish").boolean();
    capabilities.canComment = decoder.member(u"canComment").boolean();
    capabilities.canReact = decoder.member(u"canReact").boolean();
    capabilities.canReport = decoder.member(u"canReport").boolean();
    capabilities.canBlock = decoder.member(u"canBlock").boolean();
    capabilities.canModerate = decoder.member(u"canModerate").boolean();
    capabilities.canViewAuditLog = decoder.member(u"canViewAuditLog").boolean();
    return capabilities;
}

Platform::JsonValue ForumCapabilities::encode() const
{
    // These names have to stay identical to those in decode; a flag added to one belongs in the
    // other too.
    return Platform::JsonValue::Object{{QStringLiteral("canRead"), canRead},
                                       {QStringLiteral("canPublish"), canPublish},
                                       {QStringLiteral("canComment"), canComment},
                                       {QStringLiteral("canReact"), canReact},
                                       {QStringLiteral("canReport"), canReport},
                                       {QStringLiteral("canBlock"), canBlock},
                                       {QStringLiteral("canModerate"), canModerate},
                                       {QStringLiteral("canViewAuditLog"), canViewAuditLog}};
}
