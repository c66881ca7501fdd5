/*
 * Turns the account answers into records one member at a time, leaving dates and optional strings
 * to WireCoding and the nested profile to its own decoder.
 */
#include "Integrations/Backend/ForumAccountRecords.h"

#include "Integrations/Backend/WireCoding.h"
#include "Model/Common/RawValueEnum.h"

AppleSessionExchange AppleSessionExchange::decode(const Platform::JsonDecoder& decoder)
{
    AppleSessionExchange exchange;
    exchange.sessionToken = decoder.member(u"sessionToken").string();
    exchange.expiresAt = WireCoding::date(decoder.member(u"expiresAt"));
    exchange.profile = ForumProfile::decode(decoder.member(u"profile"));
    exchange.appleGrant = WireCoding::optionalString(decoder, u"appleGrant");
    return exchange;
}

AccountDeletionResult AccountDeletionResult::decode(const Platform::JsonDecoder& decoder)
{
    AccountDeletionResult result;
    result.deleted = decoder.member(u"deleted").boolean();
    if (const auto grant = decoder.optionalMember(u"appleGrant")) {
        const QString text = grant->string();
        // The wire word "none" becomes notApplicable through the raw table, while an absent member
        // skips this block and leaves the optional empty.
        result.appleGrant =
            fromRaw<AppleGrantRevocation>(text).value_or(AppleGrantRevocation::unknown);
    }
    return result;
}

BlockedForumUser BlockedForumUser::decode(const Platform::JsonDecoder& decoder)
{
    // The braces fill the fields by position, so these reads must keep the declared order: id,
    // displayName, blockedAt.
    return {decoder.member(u"id").uuid(), decoder.member(u"displayName").string(),
            WireCoding::date(decoder.member(u"blockedAt"))};
}
