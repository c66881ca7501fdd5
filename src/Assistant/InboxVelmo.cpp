/*
 * Hands the digest model call to the skill control as a deferred operation, so the model is asked
 * only if the control starts the run.
 */
#include "Assistant/InboxVelmo.h"

#include "Assistant/CoreAIInboxVelmo.h"
#include "Platform/Core/Result.h"

namespace Assistant::InboxVelmo {

QFuture<std::optional<VelmoInboxDigest>> generate(const QStringList& newsletterLines,
                                                  const QStringList& briefingLines,
                                                  VelmoSkillContext context,
                                                  const Platform::Clock& clock,
                                                  Platform::CancellationToken caller)
{
    // The lines are copied because the operation can outlive this call; the model and `clock` are
    // held by reference and must outlive the run. `token` is the run's own, cancelled by the time
    // limit as well as by `caller`.
    VelmoSkillOperation<VelmoInboxDigest> operation = [&model = context.model, newsletterLines,
                                                       briefingLines,
                                                       &clock](Platform::CancellationToken token) {
        return CoreAIInboxVelmo::generate(model, newsletterLines, briefingLines, clock,
                                          std::move(token));
    };
    return context.control.run<VelmoInboxDigest>(VelmoSkill::inboxDigest, std::nullopt,
                                                 context.timeLimit, std::move(operation),
                                                 std::move(caller));
}

} // namespace Assistant::InboxVelmo
