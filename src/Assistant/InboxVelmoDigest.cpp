/*
 * Looks in the daily cache first and runs the digest skill only on a miss. The account keys are
 * read before the run and again after it, and a digest is saved and returned only if both readings
 * agree.
 */
#include "Assistant/InboxVelmoDigest.h"

#include "Assistant/InboxVelmo.h"
#include "Assistant/VelmoDigestStore.h"

namespace Assistant::InboxVelmoDigest {

QFuture<std::optional<VelmoInboxDigest>> todayOrGenerate(const QStringList& newsletterLines,
                                                         const QStringList& briefingLines,
                                                         VelmoSkillContext context, Sources sources,
                                                         Platform::CancellationToken caller)
{
    const VelmoDigestCacheScope scope = VelmoDigestCacheScope::current(
        VelmoDigestCacheScope::contentFingerprint(newsletterLines, briefingLines),
        sources.emailAccountKeys, sources.flags);
    if (auto cached = VelmoDigestStore::today(scope, sources.clock.now(), sources.defaults))
        return QtFuture::makeReadyFuture(std::optional<VelmoInboxDigest>(std::move(cached)));

    // Both account readings use the same text in place of a fingerprint, so they differ only when
    // the accounts do.
    const VelmoDigestCacheScope accountsAtStart =
        VelmoDigestCacheScope::current(QString(), sources.emailAccountKeys, sources.flags);
    return InboxVelmo::generate(newsletterLines, briefingLines, context, std::move(caller),
                                sources.clock)
        .then([scope, accountsAtStart, sources](std::optional<VelmoInboxDigest> digest) {
            if (!digest)
                return digest;
            if (VelmoDigestCacheScope::current(QString(), sources.emailAccountKeys,
                                               sources.flags) != accountsAtStart)
                return std::optional<VelmoInboxDigest>();
            // Saved under the scope taken before the run, which the next lookup with the same
            // lines computes again. The clock is read anew, so a run that crosses midnight is
            // cached for the new day.
            VelmoDigestStore::save(*digest, scope, sources.clock.now(), sources.defaults,
                                   sources.flags);
            return digest;
        });
}

} // namespace Assistant::InboxVelmoDigest
