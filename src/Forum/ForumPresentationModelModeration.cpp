// The model's moderation: the report queue with its audit history, one case's reported content,
// and a moderator's action with the reloads it causes. A refusal of the session empties all of
// it and lowers the session; the queue and the context each drop replies under an older token.
#include "Forum/ForumPresentationModel.h"
#include "Platform/Core/Result.h"

#include "Forum/ForumAwait.h"

using ForumAwait::Answer;
using ForumAwait::Completion;
using ForumAwait::onReply;
using ModerationKind = ForumModerationPhase::Kind;
using DetailKind = ForumDetailPhase::Kind;
using Error = ForumRepositoryError::Kind;

namespace {

const QString cannotModerate = QStringLiteral("Sua sessão não possui capacidade de moderação.");
const QString historyUnavailable = QStringLiteral(
    "Fila de moderação carregada, mas o histórico está temporariamente indisponível.");
const QString actionRecorded = QStringLiteral("Ação de moderação registrada no histórico.");

} // namespace

// Decides how much a failure costs: for these kinds the moderation state is emptied, while others,
// such as `offline` or `notFound`, leave the queue standing.
bool ForumPresentationModel::isAuthorizationFailure(const ForumRepositoryError& error)
{
    switch (error.kind()) {
    case Error::remoteUnavailable:
    case Error::backendContractUnavailable:
    case Error::forbidden:
    case Error::signedOut:
    case Error::suspended:
        return true;
    default:
        return false;
    }
}

void ForumPresentationModel::clearModerationContext()
{
    // A new token makes a reply still in flight fail its comparison; without it, a late context
    // would reappear after the clearing. No change is signalled here, so callers must notify once
    // they are done.
    m_moderationContextGeneration = QUuid::createUuid();
    m_moderationContext.reset();
    m_moderationContextPhase = ForumDetailPhase::of(DetailKind::idle);
}

// Also clears the context, since a case's content must not outlive the queue it was opened from.
// Like clearModerationContext, it leaves the notification to its caller.
void ForumPresentationModel::clearModeration()
{
    m_moderationGeneration = QUuid::createUuid();
    m_moderationCases.clear();
    m_moderationHistory.clear();
    m_moderationPhase = ForumModerationPhase::of(ModerationKind::idle);
    clearModerationContext();
}

void ForumPresentationModel::resetModeration()
{
    clearModeration();
    notify();
}

void ForumPresentationModel::resetModerationContext()
{
    clearModerationContext();
    notify();
}

void ForumPresentationModel::handleModerationFailure(const ForumRepositoryError& error)
{
    // Clearing comes first because it sets the phase to idle; done after the failure is set, it
    // would wipe the error the screen has to show.
    clearModeration();
    lowerSession(error);
    m_moderationPhase = ForumModerationPhase::failure(message(error));
    notify();
}

// Fetches the queue, then the history if the session may read it, and publishes both in one step.
// Until then the former cases stay in place under the loading phase.
QFuture<void> ForumPresentationModel::loadModeration(const ForumModerationQuery& query)
{
    const QUuid token = QUuid::createUuid();
    // Renewed even before the capability check, so that a reply to an earlier load cannot refill a
    // queue that is refused below.
    m_moderationGeneration = token;
    Completion<void> done;
    // No request is sent without the capability, and the future returned is already finished.
    if (!m_session.capabilities.canModerate) {
        m_moderationCases.clear();
        m_moderationHistory.clear();
        m_moderationPhase = ForumModerationPhase::failure(cannotModerate);
        notify();
        done.finish();
        return done.future();
    }
    m_moderationPhase = ForumModerationPhase::of(ModerationKind::loading);
    notify();
    onReply(m_repository.fetchModerationQueue(query), this,
            [this, token, done](const Answer<std::vector<ForumModerationCase>>* queue) {
                // A superseded reply changes nothing but still finishes its future; otherwise a
                // caller waiting on it, such as performModeration, would never go on.
                if (!queue || m_moderationGeneration != token)
                    return done.finish();
                if (!queue->ok()) {
                    handleModerationFailure(queue->error());
                    return done.finish();
                }
                // Holds its own copy of the cases because the history may arrive in a later
                // callback. The token is compared again here for the same reason: the console may
                // have been closed or reloaded between the two replies.
                const auto apply = [this, token, done, cases = queue->value()](
                                       std::vector<ForumModerationAction> history) {
                    if (m_moderationGeneration == token) {
                        m_moderationPhase = ForumModerationPhase::of(
                            cases.empty() ? ModerationKind::empty : ModerationKind::loaded);
                        m_moderationCases = cases;
                        m_moderationHistory = std::move(history);
                        notify();
                    }
                    done.finish();
                };
                // Without the audit right the history stays empty, no second request is made and
                // no message is shown.
                if (!m_session.capabilities.canViewAuditLog)
                    return apply({});
                onReply(m_repository.fetchModerationHistory(), this,
                        [this, token, done,
                         apply](const Answer<std::vector<ForumModerationAction>>* history) {
                            if (!history || m_moderationGeneration != token)
                                return done.finish();
                            if (history->ok())
                                return apply(history->value());
                            // A failed history does not cost the moderator the queue: whatever the
                            // error kind, the cases are shown with an empty history and one line
                            // of explanation.
                            say(historyUnavailable);
                            apply({});
                        });
            });
    return done.future();
}

QFuture<void> ForumPresentationModel::loadModerationContext(const QUuid& caseID)
{
    const QUuid token = QUuid::createUuid();
    m_moderationContextGeneration = token;
    // Dropped at once, not when the reply comes, so the sheet of one case never shows the content
    // of the case opened before it.
    m_moderationContext.reset();
    m_moderationContextPhase = ForumDetailPhase::of(DetailKind::loading);
    notify();
    Completion<void> done;
    onReply(m_repository.fetchModerationContext(caseID), this,
            [this, token, done](const Answer<ForumPostDetail>* answer) {
                if (!answer || m_moderationContextGeneration != token)
                    return done.finish();
                // The backend's consent is not enough: a private bug report this session may not
                // read is never stored, and the sheet gets a permission phase instead.
                if (answer->ok() && isUnreadable(answer->value().post)) {
                    m_moderationContextPhase = ForumDetailPhase::permission(notOpenableText);
                } else if (answer->ok()) {
                    m_moderationContext = answer->value();
                    m_moderationContextPhase = ForumDetailPhase::of(DetailKind::loaded);
                } else if (isAuthorizationFailure(answer->error())) {
                    // Empties the queue too, not just this context. It has already notified, hence
                    // the early return past the notification below.
                    handleModerationFailure(answer->error());
                    return done.finish();
                } else {
                    m_moderationContextPhase = ForumDetailPhase::failure(message(answer->error()));
                }
                notify();
                done.finish();
            });
    return done.future();
}

// The result tells whether the action was applied, not whether the reloads after it worked: from
// the success branch on, the future can only finish with true.
QFuture<bool> ForumPresentationModel::performModeration(const ForumModerationRequest& request,
                                                        const ForumModerationQuery& query)
{
    Completion<bool> done;
    onReply(m_repository.performModeration(request), this,
            [this, query, done](const Answer<ForumModerationAction>* answer) {
                if (!ForumAwait::succeeded(answer)) {
                    // Only a refused session loses the queue; a conflict or an outage keeps it,
                    // and the open sheet with the moderator's text, for a retry.
                    if (answer && isAuthorizationFailure(answer->error()))
                        handleModerationFailure(answer->error());
                    else
                        say(ForumAwait::failureText(answer));
                    return done.finish(false);
                }
                // Said before the reloads, so a later line, such as the one for an unavailable
                // history, can take its place.
                say(actionRecorded);
                // The reloads run one after another: queue, feed, open post. Each waits for the
                // one before, and the future finishes after the last.
                ForumAwait::afterward(loadModeration(query), this, [this, done] {
                    ForumAwait::afterward(reload(), this, [this, done] {
                        // Read only now, because the reload may have changed the session and
                        // removed the open post; an id taken earlier could reopen what was just
                        // dropped.
                        const std::optional<QUuid> open = openPostID();
                        if (!open)
                            return done.finish(true);
                        ForumAwait::afterward(loadDetail(*open), this,
                                              [done] { done.finish(true); });
                    });
                });
            });
    return done.future();
}
