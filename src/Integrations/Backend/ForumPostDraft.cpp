/*
 * Moves a draft's shared content through ForumPostContent and keeps the idempotency key out of it.
 */
#include "Integrations/Backend/ForumPostDraft.h"

#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonValue.h"

ForumPostDraft ForumPostDraft::decode(const Platform::JsonDecoder& decoder)
{
    ForumPostDraft draft;
    // Assigns the base part alone, so the key drawn on the line above stays.
    static_cast<ForumPostContent::Fields&>(draft) = ForumPostContent::decode(decoder);
    return draft;
}

Platform::JsonValue ForumPostDraft::encode() const
{
    return ForumPostContent::encode(*this);
}

bool ForumPostDraft::operator==(const ForumPostDraft& other) const
{
    // The cast selects the comparison of Fields; without it this operator would call itself
    // without end.
    return static_cast<const ForumPostContent::Fields&>(*this) == other;
}
