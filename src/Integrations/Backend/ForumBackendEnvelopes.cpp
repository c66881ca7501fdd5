#include "Integrations/Backend/ForumBackendEnvelopes.h"

#include "Integrations/Backend/WireCoding.h"

namespace ForumBackendEnvelopes {

Profile Profile::decode(const Platform::JsonDecoder& decoder)
{
    return {ForumProfile::decode(decoder.member(u"profile")),
            ForumPolicyStatus::decode(decoder.member(u"policy"))};
}

Policy Policy::decode(const Platform::JsonDecoder& decoder)
{
    return {ForumPolicyStatus::decode(decoder.member(u"policy"))};
}

Submission Submission::decode(const Platform::JsonDecoder& decoder)
{
    return {WireCoding::optionalRecord<ForumPost>(decoder, u"post"),
            WireCoding::optionalRecord<ForumPrivateSubmissionReceipt>(decoder, u"receipt")};
}

Platform::Result<ForumPostSubmission, ForumRepositoryError>
Submission::validated(ForumCategory sent) const
{
    if (post && !receipt && post->category == sent)
        return ForumPostSubmission{*post};
    if (receipt && !post && sent == ForumCategory::bug && receipt->category == ForumCategory::bug &&
        receipt->received)
        return ForumPostSubmission{*receipt};
    return Platform::failure(ForumRepositoryError::of(ForumRepositoryError::Kind::serverFailure));
}

Comment Comment::decode(const Platform::JsonDecoder& decoder)
{
    return {ForumComment::decode(decoder.member(u"comment"))};
}

Reactions Reactions::decode(const Platform::JsonDecoder& decoder)
{
    return {ForumReactionSummary::decode(decoder.member(u"reactions"))};
}

BlockedUsers BlockedUsers::decode(const Platform::JsonDecoder& decoder)
{
    return {WireCoding::list<BlockedForumUser>(decoder.member(u"users"))};
}

ModerationCases ModerationCases::decode(const Platform::JsonDecoder& decoder)
{
    return {WireCoding::list<ForumModerationCase>(decoder.member(u"cases"))};
}

ModerationActions ModerationActions::decode(const Platform::JsonDecoder& decoder)
{
    return {WireCoding::list<ForumModerationAction>(decoder.member(u"actions")),
            WireCoding::optionalRecord<ForumPageCursor>(decoder, u"nextCursor")};
}

ModerationAction ModerationAction::decode(const Platform::JsonDecoder& decoder)
{
    return {ForumModerationAction::decode(decoder.member(u"action"))};
}

ProfileUsageStatus ProfileUsageStatus::decode(const Platform::JsonDecoder& decoder)
{
    return {
        WireEnum::decode<ProfileUsageConsentStatus>(decoder.member(u"consent").member(u"status"))};
}

} // namespace ForumBackendEnvelopes
