// The inbox's daily digest skill: the on-device model writes the news of the day's
// newsletters and a friendly summary of the rest of the mail, run as the skill `inboxDigest`.
// The inbox screen chooses the lines (one per message, at most 20 a list) and caches the
// result for the day (VelmoDigestStore).
#pragma once

#include "Assistant/VelmoInboxDigest.h"
#include "Assistant/VelmoSkillContext.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Core/Clock.h"

#include <QFuture>
#include <QStringList>

#include <optional>

namespace Assistant::InboxVelmo {

// Nothing when the skill did not run, both summaries came back unusable, or the run failed,
// timed out or was cancelled. `clock` stamps the digest.
QFuture<std::optional<VelmoInboxDigest>>
generate(const QStringList& newsletterLines, const QStringList& briefingLines,
         VelmoSkillContext context, const Platform::Clock& clock,
         Platform::CancellationToken caller = {});

} // namespace Assistant::InboxVelmo
