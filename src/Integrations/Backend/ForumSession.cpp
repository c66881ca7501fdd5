/*
 * Produces sessions in three ways: the fixed signed-out one, one assembled from a profile and
 * policy status, and one decoded from JSON. The first two derive the capabilities, while decode
 * takes them as written.
 */
#include "Integrations/Backend/ForumSession.h"

#include "Integrations/Backend/WireCoding.h"

const ForumSession& ForumSession::anonymous()
{
    // Built once on the first call and kept until the program ends, so the returned reference may
    // be held. The values are positional and must follow the field order.
    static const ForumSession session{std::nullopt, ForumCapabilities::readOnly(), false,
                                      std::nullopt};
    return session;
}

ForumSession ForumSession::assembled(const ForumProfile& profile, const ForumPolicyStatus& policy)
{
    // Pending acceptance overrides the profile: whatever its role, the session can only read until
    // a new one is assembled with an accepted status.
    return {profile,
            policy.requiresAcceptance ? ForumCapabilities::readOnly()
                                      : ForumCapabilities::forProfile(profile),
            false, policy};
}

ForumSession ForumSession::decode(const Platform::JsonDecoder& decoder)
{
    ForumSession session;
    session.profile = WireCoding::optionalRecord<ForumProfile>(decoder, u"profile");
    session.capabilities = ForumCapabilities::decode(decoder.member(u"capabilities"));
    session.isSyntheticFixture = decoder.member(u"isSyntheticFixture").boolean();
    session.policy = WireCoding::optionalRecord<ForumPolicyStatus>(decoder, u"policy");
    return session;
}

Platform::JsonValue ForumSession::encode() const
{
    Platform::JsonValue::Object object;
    WireCoding::insertOptional(object, QStringLiteral("profile"), profile,
                               [](const ForumProfile& value) { return value.encode(); });
    object.emplace_back(QStringLiteral("capabilities"), capabilities.encode());
    object.emplace_back(QStringLiteral("isSyntheticFixture"), isSyntheticFixture);
    WireCoding::insertOptional(object, QStringLiteral("policy"), policy,
                               [](const ForumPolicyStatus& value) { return value.encode(); });
    return object;
}
