/*
 * Holds the feed's session, filters, posts and phase, and changes them as repository replies
 * arrive. Each reload or filter transition draws a new generation token, and a feed reply whose
 * token is no longer current leaves the posts alone. A reload asks for the session first and
 * fetches posts only if it may read, because the session also decides which posts are kept. When a
 * reload fails, the session is narrowed and private content purged before the new phase is
 * announced.
 */
#include "Forum/ForumPresentationModel.h"

#include "Forum/ForumAwait.h"
#include "Integrations/Backend/ForumPrivacyPolicy.h"
#include "Platform/Core/Result.h"

using ForumAwait::Answer;
using ForumAwait::Completion;
using ForumAwait::onReply;
using Kind = ForumLoadPhase::Kind;

namespace {

const QString unreadableFeed =
    QStringLiteral("A leitura do Fórum não está disponível para esta sessão.");
const QString suspendedReading =
    QStringLiteral("A participação desta conta está suspensa. A leitura permanece disponível.");

} // namespace

ForumPresentationModel::ForumPresentationModel(const ForumRepository& repository,
                                               const Platform::Clock& clock, QObject* parent)
    : QObject(parent), m_repository(repository), m_clock(clock)
{
}

void ForumPresentationModel::setSearchText(const QString& text)
{
    // An equal value sends no signal. A real change only announces the new key; nothing is loaded
    // here.
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit filterKeyChanged();
    notify();
}

void ForumPresentationModel::setSelectedCategory(std::optional<ForumCategory> category)
{
    if (category == m_selectedCategory)
        return;
    m_selectedCategory = category;
    emit filterKeyChanged();
    notify();
}

void ForumPresentationModel::setSelectedSort(ForumSort sort)
{
    if (sort == m_selectedSort)
        return;
    m_selectedSort = sort;
    emit filterKeyChanged();
    notify();
}

void ForumPresentationModel::setTransientMessage(const std::optional<QString>& message)
{
    // Equal values are dropped here, unlike in say(), which signals each time.
    if (message == m_transientMessage)
        return;
    m_transientMessage = message;
    emit transientMessageChanged();
}

void ForumPresentationModel::say(const QString& text)
{
    // The same line again is news again: the window showed and cleared the first.
    m_transientMessage = text;
    emit transientMessageChanged();
}

void ForumPresentationModel::setPhase(const ForumLoadPhase& phase)
{
    // Sends no signal: callers finish the rest of the change and then call notify(), so listeners
    // do not see a phase that disagrees with the posts.
    m_phase = phase;
}

ForumFilterKey ForumPresentationModel::filterKey() const
{
    return {m_searchText, m_selectedCategory, m_selectedSort};
}

ForumPostQuery ForumPresentationModel::query() const
{
    return {m_searchText, m_selectedCategory, m_selectedSort, pageSize};
}

bool ForumPresentationModel::participationIsSuspended() const
{
    return m_session.profile && m_session.profile->accountStatus == ForumAccountStatus::suspended;
}

bool ForumPresentationModel::isOwnContent(const QUuid& authorID) const
{
    // Without a profile no content counts as one's own.
    return m_session.profile && m_session.profile->id == authorID;
}

bool ForumPresentationModel::canReadBugs() const
{
    return ForumPrivacyPolicy::canReadBugs(m_session.profile);
}

bool ForumPresentationModel::isUnreadable(const ForumPost& post) const
{
    return post.category == ForumCategory::bug && !canReadBugs();
}

bool ForumPresentationModel::isCurrent(const FeedRequest& request) const
{
    // Both tests are needed. A filter setter changes the key without drawing a token, and a second
    // reload of the same filter draws a token without changing the key.
    return m_feedGeneration == request.token && filterKey() == request.key;
}

QFuture<void> ForumPresentationModel::reload()
{
    // Key and query are taken together at the start, so the page is requested and judged by the
    // same filters even if they change while the session is being fetched.
    const FeedRequest request{QUuid::createUuid(), filterKey(), query()};
    m_feedGeneration = request.token;
    // Posts already held stay in place with their phase during a reload; only an empty feed goes
    // to loading.
    if (m_posts.empty() && !m_phase.is(Kind::loading))
        setPhase(ForumLoadPhase::of(Kind::loading));
    // The new token makes a next-page reply still in flight stale, and a stale reply leaves this
    // flag alone. Without the reset here, paging would stay blocked.
    m_isLoadingMore = false;
    m_nextCursor.reset();
    notify();

    Completion<void> done;
    onReply(m_repository.currentSession(), this,
            [this, request, done](const Answer<ForumSession>* session) {
                // Every way out must finish `done`, or whoever waits on the future, such as
                // reloadThenSay, would never go on.
                if (!session || !isCurrent(request))
                    return done.finish();
                if (!session->ok()) {
                    handleFeed(session->error(), request.key);
                    return done.finish();
                }
                m_session = session->value();
                // The new session may have lost the right to read bugs, so what is already held is
                // filtered before listeners are told.
                purgeUnreadablePrivateContent();
                if (!m_session.capabilities.canModerate)
                    clearModeration();
                if (!m_session.capabilities.canRead) {
                    setPhase(ForumLoadPhase::permission(unreadableFeed));
                    m_posts.clear();
                    notify();
                    return done.finish();
                }
                notify();
                onReply(m_repository.fetchPosts(request.query, std::nullopt), this,
                        [this, request, done](const Answer<ForumPostPage>* page) {
                            // Checked again because the filter or the token may have changed
                            // during this second request. A stale page is dropped, and the future
                            // still finishes.
                            if (page && isCurrent(request)) {
                                if (page->ok())
                                    firstPageArrived(request, page->value());
                                else
                                    handleFeed(page->error(), request.key);
                            }
                            done.finish();
                        });
            });
    return done.future();
}

void ForumPresentationModel::firstPageArrived(const FeedRequest& request, const ForumPostPage& page)
{
    m_posts.clear();
    // Filtered here as well as in the purge, since these posts are new. A page of five with two
    // unreadable bug posts leaves three.
    for (const ForumPost& post : page.posts)
        if (!isUnreadable(post))
            m_posts.push_back(post);
    m_nextCursor = page.nextCursor;
    m_loadedFilterKey = request.key;
    // Suspension takes precedence over loaded and empty; the posts stay held, as reading goes on.
    if (participationIsSuspended())
        setPhase(ForumLoadPhase::permission(suspendedReading));
    else
        setPhase(ForumLoadPhase::of(m_posts.empty() ? Kind::empty : Kind::loaded));
    notify();
}

void ForumPresentationModel::handleFeed(const ForumRepositoryError& error,
                                        const ForumFilterKey& requestedKey)
{
    using Error = ForumRepositoryError::Kind;
    clearModeration();
    // The purge below judges by the profile, so the type must be lowered first.
    if (m_session.profile)
        m_session.profile->type = ForumUserType::user;
    purgeUnreadablePrivateContent();
    // More than a test: on an authorization failure this call also changes the session.
    if (lowerSession(error)) {
        setPhase(ForumLoadPhase::permission(message(error)));
    } else if (error.kind() == Error::offline) {
        m_session.capabilities = ForumCapabilities::readOnly();
        m_nextCursor.reset();
        // Posts of another filter must not pass for results of this one. With three posts held,
        // the same key keeps them and the phase gets true; another key clears them and it gets
        // false.
        if (m_loadedFilterKey != requestedKey)
            m_posts.clear();
        setPhase(ForumLoadPhase::offline(!m_posts.empty()));
    } else {
        // The posts held stay; only the rights are cut to reading.
        m_session.capabilities = ForumCapabilities::readOnly();
        setPhase(ForumLoadPhase::failure(message(error)));
    }
    notify();
}

bool ForumPresentationModel::lowerSession(const ForumRepositoryError& error)
{
    if (!isAuthorizationFailure(error))
        return false;
    // A suspended account keeps its profile, now marked suspended. Any other authorization failure
    // replaces the whole session with the anonymous one.
    if (error.kind() == ForumRepositoryError::Kind::suspended) {
        m_session.capabilities = ForumCapabilities::readOnly();
        if (m_session.profile)
            m_session.profile->accountStatus = ForumAccountStatus::suspended;
    } else {
        m_session = ForumSession::anonymous();
    }
    return true;
}

void ForumPresentationModel::beginFilterTransition()
{
    // Nothing to do when the filter is that of the last first page to arrive. Before any has
    // arrived the stored key is empty, and the transition goes ahead.
    if (m_loadedFilterKey && *m_loadedFilterKey == filterKey())
        return;
    // The token is renewed although nothing is requested here: replies in flight become stale, and
    // the phase stays at loading until a reload follows.
    m_feedGeneration = QUuid::createUuid();
    m_posts.clear();
    m_nextCursor.reset();
    m_isLoadingMore = false;
    setPhase(ForumLoadPhase::of(Kind::loading));
    notify();
}

QFuture<void> ForumPresentationModel::loadMoreIfNeeded(const ForumPost& post)
{
    Completion<void> done;
    // Only the last post held asks for more: of A, B and C, only C passes. Offline, without a
    // cursor or with a page already on its way, the future comes back finished and nothing is
    // requested.
    if (m_phase.is(Kind::offline) || m_posts.empty() || m_posts.back().id != post.id ||
        !m_nextCursor || m_isLoadingMore) {
        done.finish();
        return done.future();
    }
    // The token is read, not renewed, because the next page belongs to the same feed; a reload or
    // transition meanwhile makes it stale.
    const QUuid token = m_feedGeneration;
    const ForumPostQuery asked = query();
    m_isLoadingMore = true;
    notify();
    onReply(m_repository.fetchPosts(asked, m_nextCursor), this,
            [this, token, asked, done](const Answer<ForumPostPage>* page) {
                const bool current = m_feedGeneration == token;
                if (page && current && page->ok() && query() == asked) {
                    // A post may come again on the next page when the feed moved between requests.
                    // With A and B held and B and C arriving, only C is appended.
                    std::vector<QUuid> loaded;
                    for (const ForumPost& held : m_posts)
                        loaded.push_back(held.id);
                    for (const ForumPost& arrived : page->value().posts)
                        if (!isUnreadable(arrived) &&
                            std::find(loaded.begin(), loaded.end(), arrived.id) == loaded.end())
                            m_posts.push_back(arrived);
                    // An empty cursor ends the paging, through the test at the top.
                    m_nextCursor = page->value().nextCursor;
                } else if (page && current && !page->ok()) {
                    if (page->error().kind() == ForumRepositoryError::Kind::offline) {
                        // Going offline drops the cursor, so paging waits for a reload to bring a
                        // new one. Other errors keep it, and the same last post can ask again.
                        m_nextCursor.reset();
                        setPhase(ForumLoadPhase::offline(!m_posts.empty()));
                    } else {
                        say(message(page->error()));
                    }
                }
                // A stale reply must not clear the flag, which may by now belong to a newer
                // request.
                if (current)
                    m_isLoadingMore = false;
                notify();
                done.finish();
            });
    return done.future();
}

QFuture<bool> ForumPresentationModel::acceptCurrentPolicies()
{
    Completion<bool> done;
    const std::optional<ForumProfile> profile = m_session.profile;
    // Without a profile, without a policy awaiting acceptance, or during another attempt, the
    // answer is false and the repository is not asked.
    if (!profile || !m_session.policy || !m_session.policy->requiresAcceptance ||
        m_isAcceptingPolicies) {
        done.finish(false);
        return done.future();
    }
    m_isAcceptingPolicies = true;
    notify();
    const ForumPolicyVersions current = m_session.policy->current;
    onReply(m_repository.acceptCurrentPolicies(current.disclosureVersion, current.rulesVersion,
                                               QUuid::createUuid()),
            this, [this, profile, done](const Answer<ForumPolicyStatus>* status) {
                m_isAcceptingPolicies = false;
                bool released = false;
                if (!status) {
                    say(ForumAwait::unfinishedText);
                } else if (!status->ok()) {
                    say(message(status->error()));
                } else if (status->value().requiresAcceptance) {
                    // A reply can succeed and still require acceptance. It is then told as an
                    // error, and the rights stay as they were.
                    say(message(ForumRepositoryError::of(
                        ForumRepositoryError::Kind::policyAcceptanceRequired)));
                } else {
                    m_session.policy = status->value();
                    // The rights are worked out from the profile at once, without fetching the
                    // session again.
                    m_session.capabilities = ForumCapabilities::forProfile(*profile);
                    say(QStringLiteral("Versões vigentes aceitas. A participação foi liberada."));
                    released = true;
                }
                notify();
                done.finish(released);
            });
    return done.future();
}

void ForumPresentationModel::clearDetail()
{
    clearOpenDetail();
    notify();
}

// Sends no signal, so the purge can use it in the middle of a larger change; clearDetail() adds
// the notify().
void ForumPresentationModel::clearOpenDetail()
{
    m_detailGeneration = QUuid::createUuid();
    m_selectedDetail.reset();
    m_detailPhase = ForumDetailPhase::of(ForumDetailPhase::Kind::idle);
}

std::optional<QUuid> ForumPresentationModel::openPostID() const
{
    if (!m_selectedDetail)
        return std::nullopt;
    return m_selectedDetail->post.id;
}

void ForumPresentationModel::removePosts(const QUuid& id)
{
    std::erase_if(m_posts, [&](const ForumPost& post) { return post.id == id; });
}

void ForumPresentationModel::purgeUnreadablePrivateContent()
{
    // Whoever may read bugs keeps everything. Otherwise the feed, the open detail and the
    // moderation context are each tested, since each can hold a bug post. Callers notify
    // afterwards.
    if (canReadBugs())
        return;
    std::erase_if(m_posts, [this](const ForumPost& post) { return isUnreadable(post); });
    if (m_selectedDetail && isUnreadable(m_selectedDetail->post))
        clearOpenDetail();
    if (m_moderationContext && isUnreadable(m_moderationContext->post))
        clearModerationContext();
}

void ForumPresentationModel::reloadThenSay(const QString& text, std::function<void()> finished)
{
    // The reload's future finishes on failure too, so the text does not depend on a fresh feed.
    // `finished` must hold a callable, as it is called without a test.
    ForumAwait::afterward(reload(), this, [this, text, finished = std::move(finished)] {
        say(text);
        finished();
    });
}

#include "moc_ForumPresentationModel.cpp"
