/*
 * Runs the checks one after another and gathers the lost connections they find. `validate` packs
 * what the run needs into a shared object and starts `step`, which launches one check and is
 * called again from that check's continuation until the list is used up. The continuations hold
 * the run, so it stays alive while a check is pending.
 */
#include "Integrations/ConnectedApps/ConnectedAppsHealthValidator.h"

#include <QPointer>
#include <QPromise>
#include <memory>

namespace ConnectedAppsHealthValidator {

namespace {
namespace connectedAppsHealthValidatorParts {

struct Run {
    QList<Check> checks;
    const ConnectedAppLifecycle* connections = nullptr;
    qsizetype next = 0;
    LocalAccountLifecycle::Snapshot local;
    Issues issues;
    QPointer<QObject> context;
    std::function<bool()> wanted;
    QPromise<std::optional<Issues>> promise;

    // Both must hold: the caller still wants the answer, and the local account has not been reset
    // since the run began.
    bool checkpoint() const { return wanted() && LocalAccountLifecycle::isCurrent(local); }
    void finish(std::optional<Issues> result)
    {
        promise.addResult(std::move(result));
        promise.finish();
    }
};

void step(const std::shared_ptr<Run>& run)
{
    const ConnectedAppLifecycle& lifecycle = *run->connections;
    if (!run->checkpoint())
        return run->finish(std::nullopt);
    if (run->next == run->checks.size())
        return run->finish(lifecycle.currentHealthIssues(run->issues));
    const Check& check = run->checks[run->next++];
    // Taken before the check starts, so a connection replaced while the service is answering fails
    // `isCurrent` below and the verdict on the old one is dropped.
    const ConnectedAppLifecycle::Snapshot snapshot = lifecycle.snapshot(check.key);
    check.run(run->local, snapshot)
        .then(run->context.data(),
              [run, key = check.key, snapshot](const CheckOutcome& outcome) {
                  if (outcome.kind == CheckOutcome::Kind::cancelled || !run->checkpoint() ||
                      !snapshot.isCurrent())
                      return run->finish(std::nullopt);
                  // Healthy and ignored outcomes record nothing. The snapshot kept beside the
                  // message lets `currentHealthIssues` tell later whether the issue still applies.
                  if (outcome.kind == CheckOutcome::Kind::lost)
                      run->issues.insert(key, {outcome.message, snapshot});
                  step(run);
              })
        .onCanceled(run->context.data(), [run] { run->finish(std::nullopt); });
}

} // namespace connectedAppsHealthValidatorParts
using namespace connectedAppsHealthValidatorParts;
} // namespace

QFuture<std::optional<Issues>> validate(QList<Check> checks,
                                        const ConnectedAppLifecycle& connections, QObject* context,
                                        std::function<bool()> wanted)
{
    auto run = std::make_shared<Run>();
    run->checks = std::move(checks);
    run->connections = &connections;
    run->local = LocalAccountLifecycle::snapshot();
    run->context = context;
    run->wanted = std::move(wanted);
    QFuture<std::optional<Issues>> result = run->promise.future();
    run->promise.start();
    step(run);
    return result;
}

} // namespace ConnectedAppsHealthValidator
