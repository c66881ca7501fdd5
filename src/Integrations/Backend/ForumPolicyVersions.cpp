/*
 * Maps the two document versions to and from a flat JSON object.
 */
#include "Integrations/Backend/ForumPolicyVersions.h"

ForumPolicyVersions ForumPolicyVersions::decode(const Platform::JsonDecoder& decoder)
{
    // Filled by position, in the order the header declares the fields. Both are QString, so
    // swapping them would still compile.
    return {decoder.member(u"disclosureVersion").string(),
            decoder.member(u"rulesVersion").string()};
}

Platform::JsonValue ForumPolicyVersions::encode() const
{
    return Platform::JsonValue::Object{{QStringLiteral("disclosureVersion"), disclosureVersion},
                                       {QStringLiteral("rulesVersion"), rulesVersion}};
}
