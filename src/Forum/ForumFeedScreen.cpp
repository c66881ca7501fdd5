/*
 * Drives the forum feed: it decides when the model loads, which sheet or confirmation is open, and
 * what each card allows. Posts, session and phase live in the model; this class keeps only the
 * selection and the pending choices, and emits changed() when it alters them. Requests store a
 * post or author, and a later confirm or dismiss consumes it. Filter edits reach the model through
 * a delayed reload, and two schedules signal when edit windows or relative times need redrawing.
 */
#include "Forum/ForumFeedScreen.h"

#include "Forum/ForumAccountSession.h"
#include "Forum/ForumRelativeTime.h"
#include "Integrations/Backend/ForumEditingPolicy.h"
#include "Platform/Async/Timers.h"
#include "Platform/Core/Clock.h"

using Kind = ForumLoadPhase::Kind;

ForumFeedScreen::ForumFeedScreen(ForumPresentationModel& model, const Platform::Clock& clock,
                                 Platform::Timers& timers, ForumAccountSession* session,
                                 std::function<void()> requestSignIn, QObject* parent)
    : QObject(parent), m_model(model), m_clock(clock), m_timers(timers),
      m_requestSignIn(std::move(requestSignIn)), m_editWindows(clock, timers),
      m_times(clock, timers)
{
    connect(&m_model, &ForumPresentationModel::filterKeyChanged, this,
            &ForumFeedScreen::filterChanged);
    connect(&m_model, &ForumPresentationModel::changed, this, &ForumFeedScreen::rearmSchedules);
    // Rearming comes before the signal, so the next moments are already set when a directly
    // connected slot runs.
    connect(&m_editWindows, &ForumRefreshSchedule::due, this, [this] {
        rearmSchedules();
        emit editWindowsChanged();
    });
    connect(&m_times, &ForumRefreshSchedule::due, this, [this] {
        rearmSchedules();
        emit timesChanged();
    });
    // A null session is allowed: no identity change then triggers a reload. With one, the reload
    // happens even while the screen is hidden.
    if (session)
        connect(session, &ForumAccountSession::identityChanged, this, [this] { m_model.reload(); });
}

void ForumFeedScreen::shown()
{
    m_isShown = true;
    runFilterTask();
}

void ForumFeedScreen::hidden()
{
    m_isShown = false;
    // Makes any waiting reload stale, so a screen that has gone away starts no load.
    ++m_filterTask;
}

void ForumFeedScreen::filterChanged()
{
    if (m_isShown)
        runFilterTask();
}

void ForumFeedScreen::runFilterTask()
{
    // Each run takes a new number, and a delayed reload goes ahead only if its number is still the
    // latest. If run 4 is waiting when run 5 starts, the timer of 4 finds 5 and does nothing.
    const quint64 task = ++m_filterTask;
    // The first load has no earlier posts to keep on screen, so it skips the delay.
    if (m_model.phase().is(Kind::idle)) {
        m_model.reload();
        return;
    }
    m_model.beginFilterTransition();
    m_timers.after(filterDelay, this, [this, task] {
        // A newer edit, or the screen going away, cancelled this run.
        if (task == m_filterTask)
            m_model.reload();
    });
}

void ForumFeedScreen::rearmSchedules()
{
    // Read once, so both schedules are worked out from the same moment.
    const QDateTime now = m_clock.now();
    std::vector<QDateTime> created;
    std::vector<QDateTime> changes;
    for (const ForumPost& post : m_model.posts()) {
        created.push_back(post.createdAt);
        // A post for which no further change is given adds no moment.
        if (const auto next = ForumRelativeTime::nextChange(post.createdAt, now))
            changes.push_back(*next);
    }
    m_editWindows.setMoments(ForumEditingPolicy::refreshDates(created, now));
    m_times.setMoments(changes);
}

void ForumFeedScreen::requestComposer()
{
    const ForumSession& session = m_model.session();
    // The order of the tests decides which obstacle is named. Offline wins over all; pending rules
    // come before the right to publish, so an account that has it still sees the rules first; and
    // a suspended account is told so rather than asked to sign in.
    if (m_model.phase().is(Kind::offline))
        return m_model.setTransientMessage(
            QStringLiteral("Reconecte-se para criar uma publicação."));
    if (session.policy && session.policy->requiresAcceptance)
        return presentRules();
    if (session.capabilities.canPublish) {
        m_isCreatingPost = true;
        emit changed();
        return;
    }
    if (m_model.participationIsSuspended())
        return m_model.setTransientMessage(
            QStringLiteral("A participação desta conta está suspensa."));
    if (offersSignIn() && !session.profile && !session.isSyntheticFixture)
        return requestSignIn();
    m_model.setTransientMessage(QStringLiteral(
        "Inicie uma sessão autorizada para publicar. Os dados privados deste computador são independentes."));
}

void ForumFeedScreen::presentRules()
{
    m_isRulesPresented = true;
    emit changed();
}

void ForumFeedScreen::presentModeration()
{
    if (!offersModeration())
        return;
    m_isModerationPresented = true;
    emit changed();
}

void ForumFeedScreen::requestSignIn()
{
    if (m_requestSignIn)
        m_requestSignIn();
}

void ForumFeedScreen::openPost(const ForumPost& post)
{
    openPost(post.id);
}

void ForumFeedScreen::openPost(const QUuid& postID)
{
    m_selectedPostID = postID;
    emit changed();
}

void ForumFeedScreen::clearSelection()
{
    // Emits only when something was selected, so repeated clearing causes no redraw.
    if (!std::exchange(m_selectedPostID, std::nullopt))
        return;
    emit changed();
}

void ForumFeedScreen::editPost(const ForumPost& post)
{
    m_composerPost = post;
    emit changed();
}

void ForumFeedScreen::requestDeletion(const ForumPost& post)
{
    m_postPendingDeletion = post;
    emit changed();
}

void ForumFeedScreen::requestReport(const ForumPost& post)
{
    // A fresh id each time sets a second report on the same post apart from the first.
    m_reportContext = ForumFeedReportContext{QUuid::createUuid(), post};
    emit changed();
}

void ForumFeedScreen::requestBlock(const ForumPublicAuthor& author)
{
    m_authorPendingBlock = author;
    emit changed();
}

void ForumFeedScreen::react(const ForumPost& post, ForumReactionType type)
{
    m_model.toggleReaction({ForumTargetKind::post, post.id}, type, post.counters.reactions);
}

void ForumFeedScreen::cardAppeared(const ForumPost& post)
{
    m_model.loadMoreIfNeeded(post);
}

void ForumFeedScreen::loadMore()
{
    // Passes the last post, as if its card had just appeared; back() on an empty list would be
    // undefined.
    if (!m_model.posts().empty())
        m_model.loadMoreIfNeeded(m_model.posts().back());
}

void ForumFeedScreen::retry()
{
    m_model.reload();
}

QFuture<bool> ForumFeedScreen::saveComposer(const ForumPostDraft& draft,
                                            const std::optional<ForumPost>& editing)
{
    return m_model.savePost(draft, editing)
        .then(this, [this, isNew = !editing](const std::optional<ForumPostSubmission>& saved) {
            if (!saved)
                return false;
            // A new submission can succeed without yielding a post; it still returns true, but
            // there is nothing to select. An edit leaves the selection as it was.
            if (isNew && saved->isPost()) {
                m_selectedPostID = saved->post()->id;
                emit changed();
            }
            return true;
        });
}

QFuture<bool> ForumFeedScreen::submitReport(const ForumReportDraft& draft)
{
    if (!m_reportContext)
        return QtFuture::makeReadyFuture(false);
    return m_model.submitReport({ForumTargetKind::post, m_reportContext->post.id}, draft);
}

QFuture<bool> ForumFeedScreen::acceptPolicies()
{
    return m_model.acceptCurrentPolicies();
}

void ForumFeedScreen::dismissComposer()
{
    m_isCreatingPost = false;
    m_composerPost.reset();
    emit changed();
}

void ForumFeedScreen::dismissReport()
{
    m_reportContext.reset();
    emit changed();
}

void ForumFeedScreen::dismissRules()
{
    m_isRulesPresented = false;
    emit changed();
}

void ForumFeedScreen::dismissModeration()
{
    m_isModerationPresented = false;
    emit changed();
}

void ForumFeedScreen::confirmDeletion()
{
    // The exchange empties the pending post before the call, so a second confirmation deletes
    // nothing.
    if (const auto post = std::exchange(m_postPendingDeletion, std::nullopt))
        m_model.deletePost(*post);
    emit changed();
}

void ForumFeedScreen::cancelDeletion()
{
    m_postPendingDeletion.reset();
    emit changed();
}

void ForumFeedScreen::confirmBlock()
{
    if (const auto author = std::exchange(m_authorPendingBlock, std::nullopt))
        m_model.block(*author).then(this, [this](bool blocked) {
            // Runs once the block has finished. The selection is dropped only if the model no
            // longer holds an open detail; a failed block leaves it alone.
            if (blocked && !m_model.selectedDetail()) {
                m_selectedPostID.reset();
                emit changed();
            }
        });
    emit changed();
}

void ForumFeedScreen::cancelBlock()
{
    m_authorPendingBlock.reset();
    emit changed();
}

ForumPostCardFlags ForumFeedScreen::cardFlags(const ForumPost& post) const
{
    const ForumCapabilities& can = m_model.session().capabilities;
    const bool reachable = !m_model.phase().is(Kind::offline);
    // A deleted or moderated post can't be changed or reported, nor its author blocked from it;
    // reacting doesn't depend on this.
    const bool standing = !post.isTombstone() && !post.isModerated();
    const bool changeable = reachable && can.canPublish && standing;
    const bool own = m_model.isOwnContent(post.author.id);
    // The values are positional and must follow the field order of ForumPostCardFlags. Ownership
    // travels as the second value and isn't folded into the third and fourth.
    return {m_selectedPostID == post.id,
            own,
            changeable && ForumEditingPolicy::isEditable(post.createdAt, m_clock.now()),
            changeable,
            reachable && can.canReact,
            reachable && can.canReport && !own && standing,
            reachable && can.canBlock && standing};
}

bool ForumFeedScreen::showsPolicyNotice() const
{
    const auto& policy = m_model.session().policy;
    return policy && policy->requiresAcceptance;
}

bool ForumFeedScreen::shouldOfferSignIn() const
{
    const ForumSession& session = m_model.session();
    // Limited to a finished load, so no sign-in is offered while the feed is loading, offline or
    // failed.
    return !session.profile && !session.isSyntheticFixture &&
           (m_model.phase().is(Kind::loaded) || m_model.phase().is(Kind::empty));
}

bool ForumFeedScreen::showsSignInPrompt() const
{
    return offersSignIn() && shouldOfferSignIn();
}

QString ForumFeedScreen::permissionTitle() const
{
    return m_model.participationIsSuspended() ? QStringLiteral("Participação suspensa")
                                              : QStringLiteral("Fórum indisponível");
}

QString ForumFeedScreen::reportTargetDescription() const
{
    if (!m_reportContext)
        return {};
    return QStringLiteral("Publicação “") + m_reportContext->post.title + QStringLiteral("”");
}

QString ForumFeedScreen::blockButtonTitle() const
{
    if (!m_authorPendingBlock)
        return {};
    return QStringLiteral("Bloquear ") + m_authorPendingBlock->displayName;
}

#include "moc_ForumFeedScreen.cpp"
