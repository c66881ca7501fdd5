/*
 * Reads and writes a post's counters, passing the nested `reactions` object to
 * ForumReactionSummary.
 */
#include "Integrations/Backend/ForumPostCounters.h"

#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonValue.h"

ForumPostCounters ForumPostCounters::decode(const Platform::JsonDecoder& decoder)
{
    ForumPostCounters counters;
    // The backend's own figure; it is not derived from a comment list, so a post without its
    // comments loaded still has it.
    counters.commentCount = decoder.member(u"commentCount").integer();
    counters.reactions = ForumReactionSummary::decode(decoder.member(u"reactions"));
    return counters;
}

Platform::JsonValue ForumPostCounters::encode() const
{
    return Platform::JsonValue::Object{{QStringLiteral("commentCount"), commentCount},
                                       {QStringLiteral("reactions"), reactions.encode()}};
}
