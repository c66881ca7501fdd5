/*
 * Unwraps the backend's answer objects into typed records, mostly by handing each named member to
 * the decoder of the record it holds. Lists and optional members go through WireCoding, and the
 * consent status through WireEnum. Decoding settles the shape alone; for a post submission, the
 * caller passes the category it sent to validated, which decides whether the answer fits.
 */
#include "Integrations/Backend/ForumBackendEnvelopes.h"

#include "Integrations/Backend/WireCoding.h"
#include "Integrations/Backend/WireEnum.h"

namespace ForumBackendEnvelopes {

AppleChallenge AppleChallenge::decode(const Platform::JsonDecoder& decoder)
{
    // The inner braces build the nested challenge and the last value is nonceClaim. Both levels
    // are filled by position, so the order of the reads is the order of the fields.
    return {{decoder.member(u"state").string(), decoder.member(u"nonce").string(),
             WireCoding::date(decoder.member(u"expiresAt"))},
            decoder.member(u"nonceClaim").string()};
}

AppleWebConfiguration AppleWebConfiguration::decode(const Platform::JsonDecoder& decoder)
{
    // webReady must be present, while servicesID and callbackURL may be missing, so a backend
    // without web sign-in can still answer with a readable record.
    return {{decoder.member(u"webReady").boolean(),
             WireCoding::optionalString(decoder, u"servicesID"),
             WireCoding::optionalUrl(decoder, u"callbackURL")}};
}

AppleWebBegin AppleWebBegin::decode(const Platform::JsonDecoder& decoder)
{
    return {{WireCoding::url(decoder.member(u"authorizationURL")),
             decoder.member(u"state").string(), WireCoding::date(decoder.member(u"expiresAt"))}};
}

AppleWebExchange AppleWebExchange::decode(const Platform::JsonDecoder& decoder)
{
    // The user's identity sits one object deeper than the session, so its members are read from
    // this nested decoder and not from the outer one.
    const Platform::JsonDecoder identity = decoder.member(u"identity");
    return {{decoder.member(u"sessionToken").string(),
             WireCoding::date(decoder.member(u"expiresAt")),
             ForumProfile::decode(decoder.member(u"profile")),
             {identity.member(u"userIdentifier").string(),
              WireCoding::optionalString(identity, u"displayName"),
              identity.member(u"usesPrivateRelay").boolean()}}};
}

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
    // Either member may be absent, and decoding accepts both or neither; those combinations are
    // turned away in validated.
    return {WireCoding::optionalRecord<ForumPost>(decoder, u"post"),
            WireCoding::optionalRecord<ForumPrivateSubmissionReceipt>(decoder, u"receipt")};
}

Platform::Result<ForumPostSubmission, ForumRepositoryError>
Submission::validated(ForumCategory sent) const
{
    // A post counts only when it stands alone and has the category that was sent. This holds for
    // bug as well: a bug report answered with a public bug post is accepted here.
    if (post && !receipt && post->category == sent)
        return ForumPostSubmission{*post};
    // A receipt needs all of these together: no post beside it, bug as both the sent and the
    // returned category, and `received` set. A receipt for a bug report with `received` false
    // falls through to the failure below.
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
    // The cursor is optional, so a page without one still decodes and leaves nextCursor empty.
    return {WireCoding::list<ForumModerationAction>(decoder.member(u"actions")),
            WireCoding::optionalRecord<ForumPageCursor>(decoder, u"nextCursor")};
}

ModerationAction ModerationAction::decode(const Platform::JsonDecoder& decoder)
{
    return {ForumModerationAction::decode(decoder.member(u"action"))};
}

ProfileUsageStatus ProfileUsageStatus::decode(const Platform::JsonDecoder& decoder)
{
    // The status lies two objects down and is flattened into one field. The declared default of
    // revoked is replaced by what was read.
    return {
        WireEnum::decode<ProfileUsageConsentStatus>(decoder.member(u"consent").member(u"status"))};
}

} // namespace ForumBackendEnvelopes
