/*
 * Reads and writes the user's standing towards the forum's documents, leaving each pair of
 * versions to ForumPolicyVersions.
 */
#include "Integrations/Backend/ForumPolicyStatus.h"

#include "Integrations/Backend/WireCoding.h"

ForumPolicyStatus ForumPolicyStatus::decode(const Platform::JsonDecoder& decoder)
{
    ForumPolicyStatus status;
    status.current = ForumPolicyVersions::decode(decoder.member(u"current"));
    status.accepted = WireCoding::optionalRecord<ForumPolicyVersions>(decoder, u"accepted");
    // Taken as the backend states it, not worked out by comparing `current` with `accepted`.
    status.requiresAcceptance = decoder.member(u"requiresAcceptance").boolean();
    return status;
}

Platform::JsonValue ForumPolicyStatus::encode() const
{
    Platform::JsonValue::Object object{{QStringLiteral("current"), current.encode()}};
    WireCoding::insertOptional(
        object, QStringLiteral("accepted"), accepted,
        [](const ForumPolicyVersions& versions) { return versions.encode(); });
    // Appended after the optional member, so the keys keep the order in which decode reads them.
    object.emplace_back(QStringLiteral("requiresAcceptance"), requiresAcceptance);
    return object;
}
