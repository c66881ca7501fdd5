/*
 * Derives the forum profile from two sources: profile() follows the current phase, so an expired
 * session still yields one, while settledProfileID() follows the settled summary.
 */
#include "Model/Account/AccountSessionController.h"

std::optional<AccountForumProfile> AccountSessionController::profile() const
{
    const std::optional<AccountIdentitySummary> summary = phase().summary();
    return summary ? summary->profile : std::nullopt;
}

std::optional<QUuid> AccountSessionController::settledProfileID() const
{
    const std::optional<AccountIdentitySummary> summary = settledForumSummary();
    if (!summary || !summary->profile)
        return std::nullopt;
    return summary->profile->id;
}
