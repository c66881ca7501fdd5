#include "Integrations/Backend/ForumPostDraft.h"

#include "Integrations/Backend/ForumPostContent.h"

namespace {

ForumPostContent::Fields fieldsOf(const ForumPostDraft& draft)
{
    return {draft.category,   draft.title,        draft.body,   draft.sharesAppVersion,
            draft.appVersion, draft.macOSVersion, draft.linkURL};
}

} // namespace

ForumPostDraft ForumPostDraft::decode(const Platform::JsonDecoder& decoder)
{
    const ForumPostContent::Fields fields = ForumPostContent::decode(decoder);
    ForumPostDraft draft;
    draft.category = fields.category;
    draft.title = fields.title;
    draft.body = fields.body;
    draft.sharesAppVersion = fields.sharesAppVersion;
    draft.appVersion = fields.appVersion;
    draft.macOSVersion = fields.macOSVersion;
    draft.linkURL = fields.linkURL;
    return draft;
}

Platform::JsonValue ForumPostDraft::encode() const
{
    return ForumPostContent::encode(fieldsOf(*this));
}

bool ForumPostDraft::operator==(const ForumPostDraft& other) const
{
    return category == other.category && title == other.title && body == other.body &&
           sharesAppVersion == other.sharesAppVersion && appVersion == other.appVersion &&
           macOSVersion == other.macOSVersion && linkURL == other.linkURL;
}
