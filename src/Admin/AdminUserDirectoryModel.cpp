/*
 * Loads the directory page by page and keeps the owner authorisation that everything loaded
 * depends on. Each load re-reads the session through whenAuthorized() and only then asks the
 * repository for data with whenAnswered(). The generation captured at the start is compared with
 * the current one at each reply, so a reload or an invalidation turns older replies into no-ops. A
 * refused session or a failed fetch ends in invalidate(), which empties the list and the selection
 * together. Listeners learn of new state only through notify(), so a path that changes a visible
 * field has to reach it.
 */
#include "Admin/AdminUserDirectoryModel.h"

#include "Admin/AdminUserDirectoryAccessPolicy.h"
#include "Forum/ForumAwait.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"

#include <QFuture>
#include <algorithm>

using ForumAwait::Completion;
using ForumAwait::onReply;
using Kind = AdminUserDirectoryPhase::Kind;

// Both references are kept for the model's whole life, so the repository and the clock must
// outlive it.
AdminUserDirectoryModel::AdminUserDirectoryModel(const AdminUserDirectoryRepository& repository,
                                                 const Platform::Clock& clock, QObject* parent)
    : QObject(parent), m_repository(repository), m_clock(clock)
{
}

void AdminUserDirectoryModel::setActivityKind(AdminUserActivityKind kind)
{
    // Choosing the current kind again emits nothing. A real change leaves the listed items in
    // place until loadActivity(false) clears them.
    if (kind == m_activityKind)
        return;
    m_activityKind = kind;
    notify();
}

bool AdminUserDirectoryModel::hasFreshOwnerAccess() const
{
    if (!m_ownerID || !m_authorizedAt)
        return false;
    // The window is half open and in milliseconds: 59,999 ms after the grant is still fresh,
    // 60,000 ms is not.
    const qint64 elapsed = m_authorizedAt->msecsTo(m_clock.now());
    return elapsed >= 0 && elapsed < freshSeconds * 1000;
}

// Returns nothing on success. On a refusal it returns the reason and leaves the state untouched,
// so the caller decides whether to drop the data quietly or with a text.
std::optional<AdminUserDirectoryModel::Failure>
AdminUserDirectoryModel::authorize(const SessionAnswer* session)
{
    if (!session)
        return Failure{};
    if (!session->ok())
        return Failure{session->error()};
    const ForumSession& current = session->value();
    const auto forbidden = Failure{ForumRepositoryError::of(ForumRepositoryError::Kind::forbidden)};
    // The policy has to come first: the lines below read the profile's id without checking that a
    // profile is there.
    if (!AdminUserDirectoryAccessPolicy::permits(current))
        return forbidden;
    // Bound to the first owner until an invalidation lets another one in.
    if (m_ownerID && *m_ownerID != current.profile->id)
        return forbidden;
    m_ownerID = current.profile->id;
    // Counted from the moment the answer is handled, not from when the session was asked for.
    m_authorizedAt = m_clock.now();
    m_isSyntheticFixture = current.isSyntheticFixture;
    return std::nullopt;
}

void AdminUserDirectoryModel::handleFailure(const Failure& failure, bool isDetail)
{
    // Has to run before the phases are set: it resets them to forbidden and idle, which would wipe
    // out the failure text.
    invalidate();
    using ErrorKind = ForumRepositoryError::Kind;
    // These three kinds are refusals of access, so the phase stays forbidden and m_message keeps
    // its former text. Any other error, or none at all, becomes a failure with a text.
    if (failure.error && (failure.error->kind() == ErrorKind::forbidden ||
                          failure.error->kind() == ErrorKind::signedOut ||
                          failure.error->kind() == ErrorKind::suspended))
        return;
    const QString text = failure.error ? failure.error->description() : unloadedText;
    m_phase = AdminUserDirectoryPhase::failure(text);
    m_message = text;
    if (isDetail)
        m_activityPhase = AdminUserDirectoryPhase::failure(text);
    notify();
}

void AdminUserDirectoryModel::invalidate()
{
    // Renewing both tokens makes the list, detail and change replies still in flight stale.
    m_generation = QUuid::createUuid();
    m_detailGeneration = QUuid::createUuid();
    m_ownerID.reset();
    m_authorizedAt.reset();
    m_users.clear();
    m_nextCursor.reset();
    // Cleared here because a loadMore() in flight will find a newer generation and leave the flag
    // alone.
    m_isLoadingMore = false;
    clearSelection();
    m_phase = AdminUserDirectoryPhase::of(Kind::forbidden);
    notify();
}

void AdminUserDirectoryModel::clearSelection()
{
    // Only the detail's token is renewed, so a page load or an access change under m_generation
    // carries on.
    m_detailGeneration = QUuid::createUuid();
    m_selectedUser.reset();
    m_developerAccess.reset();
    m_activityCursor.reset();
    m_activityStatus.reset();
    m_activity.clear();
    m_activityPhase = AdminUserDirectoryPhase::of(Kind::idle);
    notify();
}

QFuture<void> AdminUserDirectoryModel::refreshAccess()
{
    // Takes the current generation without renewing it, so a renewal does not disturb loads in
    // flight.
    const QUuid generation = m_generation;
    Completion<void> done;
    onReply(m_repository.currentSession(), this,
            [this, generation, done](const SessionAnswer* session) {
                if (generation != m_generation)
                    return done.finish();
                // A returned value means refusal. Even a plain backend error drops the directory
                // here, without setting a message.
                if (authorize(session))
                    invalidate();
                else
                    notify();
                done.finish();
            });
    return done.future();
}

void AdminUserDirectoryModel::whenAuthorized(std::function<bool()> isCurrent, bool isDetail,
                                             std::function<void()> finished,
                                             std::function<void()> next)
{
    onReply(m_repository.currentSession(), this,
            [this, isCurrent, isDetail, finished, next](const SessionAnswer* session) {
                // Checked before authorize(), so that a stale session answer can neither bind an
                // owner nor renew the grant.
                if (!isCurrent())
                    return finished();
                if (const auto failure = authorize(session)) {
                    handleFailure(*failure, isDetail);
                    return finished();
                }
                // From here `next` is responsible for calling `finished`; otherwise the caller's
                // future would never end.
                next();
            });
}

QFuture<void> AdminUserDirectoryModel::reload()
{
    // The owner binding survives a reload. If another owner has signed in, this load is refused
    // and invalidate() releases the binding, and the next reload can bind the new one.
    m_generation = QUuid::createUuid();
    const QUuid generation = m_generation;
    m_users.clear();
    m_nextCursor.reset();
    m_isLoadingMore = false;
    clearSelection();
    m_phase = AdminUserDirectoryPhase::of(Kind::loading);
    m_message.reset();
    notify();

    Completion<void> done;
    const auto isCurrent = [this, generation] { return generation == m_generation; };
    const auto finished = [done] { done.finish(); };
    whenAuthorized(isCurrent, false, finished, [this, isCurrent, finished] {
        whenAnswered(m_repository.fetchUsers(std::nullopt, pageSize), isCurrent, false, finished,
                     [this, finished](const AdminUserDirectoryPage& page) {
                         m_users = page.users;
                         m_nextCursor = page.nextCursor;
                         m_phase = AdminUserDirectoryPhase::of(m_users.empty() ? Kind::empty
                                                                               : Kind::loaded);
                         notify();
                         finished();
                     });
    });
    return done.future();
}

QFuture<void> AdminUserDirectoryModel::loadMore()
{
    // There is no cursor before the first page has arrived or after the last one, and the flag
    // keeps the same page from being requested twice.
    if (!m_nextCursor || m_isLoadingMore)
        return QtFuture::makeReadyFuture();
    const QUuid generation = m_generation;
    const QString cursor = *m_nextCursor;
    m_isLoadingMore = true;
    notify();

    Completion<void> done;
    // The flag belongs to the generation that set it; a newer one has cleared it already.
    const auto finished = [this, generation, done] {
        if (generation == m_generation) {
            m_isLoadingMore = false;
            notify();
        }
        done.finish();
    };
    const auto isCurrent = [this, generation] { return generation == m_generation; };
    whenAuthorized(isCurrent, false, finished, [this, cursor, isCurrent, finished] {
        whenAnswered(m_repository.fetchUsers(cursor, pageSize), isCurrent, false, finished,
                     [this, finished](const AdminUserDirectoryPage& page) {
                         // New rows are compared with the rows listed before this page: with A and
                         // B listed, a page of B and C gives A, B, C. The page's own rows are not
                         // compared with each other.
                         const std::vector<AdminUserDirectoryRow> before = m_users;
                         for (const AdminUserDirectoryRow& row : page.users) {
                             const bool listed = std::ranges::any_of(before, [&](const auto& old) {
                                 return old.profileId == row.profileId;
                             });
                             if (!listed)
                                 m_users.push_back(row);
                         }
                         m_nextCursor = page.nextCursor;
                         // Also announces the appended rows, since the generation was checked just
                         // before and `finished` then notifies.
                         finished();
                     });
    });
    return done.future();
}

#include "moc_AdminUserDirectoryModel.cpp"
