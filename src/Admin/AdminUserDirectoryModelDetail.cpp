// The selected profile's detail: its developer access, its activity by kind, and the change of
// its developer access.
#include "Admin/AdminUserDirectoryModel.h"
#include "Platform/Core/Result.h"

#include <QFuture>
#include <algorithm>

using ForumAwait::Answer;
using ForumAwait::Completion;
using ForumAwait::onReply;
using Kind = AdminUserDirectoryPhase::Kind;
using ErrorKind = ForumRepositoryError::Kind;

namespace {

// A private bug report belongs to its reporter and the developers' own channel: the directory
// never lists one.
bool isPrivateBugReport(const AdminUserActivityItem& item)
{
    return item.category == u"bug";
}

bool isConflict(const std::optional<ForumRepositoryError>& error)
{
    // A call that ended without an error is not a conflict, so it takes the ordinary failure path.
    return error && error->kind() == ErrorKind::conflict;
}

bool sameAccess(const AdminDeveloperAccess& one, const AdminDeveloperAccess& other)
{
    // The type is compared as well as the version, so a record differing in either one counts as
    // changed.
    return one.profileId == other.profileId && one.type == other.type &&
           one.accessVersion == other.accessVersion;
}

} // namespace

QFuture<void> AdminUserDirectoryModel::selectUser(const AdminUserDirectoryRow& row)
{
    clearSelection();
    // Read after clearSelection(), which renews the token. Read earlier, it would be stale at once
    // and both replies would be dropped.
    const QUuid token = m_detailGeneration;
    m_selectedUser = row;
    m_activityPhase = AdminUserDirectoryPhase::of(Kind::loading);
    notify();

    Completion<void> done;
    const auto isCurrent = [this, token] { return token == m_detailGeneration; };
    const auto finished = [done] { done.finish(); };
    // The row is captured by value: the caller may pass an element of m_users, which a reload
    // clears while the replies are pending.
    whenAuthorized(isCurrent, false, finished, [this, row, isCurrent, finished] {
        whenAnswered(m_repository.developerAccess(row.profileId), isCurrent, false, finished,
                     [this, row, finished](const AdminDeveloperAccess& access) {
                         // Another profile's record is no answer: the activity waits.
                         if (access.profileId != row.profileId)
                             return finished();
                         m_developerAccess = access;
                         notify();
                         // loadActivity() renews the detail token, so this load's own token ends
                         // here. The returned future finishes only after the activity's first page
                         // has been dealt with.
                         ForumAwait::afterward(loadActivity(false), this, finished);
                     });
    });
    return done.future();
}

QFuture<void> AdminUserDirectoryModel::loadActivity(bool more)
{
    // Without a selection, or when asked for more without a cursor, the future is ready at once
    // and nothing is emitted.
    if (!m_selectedUser || (more && !m_activityCursor))
        return QtFuture::makeReadyFuture();
    // A new token for each call means that of two overlapping activity loads only the later one
    // can fill the list.
    m_detailGeneration = QUuid::createUuid();
    const QUuid token = m_detailGeneration;
    // The kind and the profile are fixed now, because both can change before the page arrives.
    const AdminUserActivityKind kind = m_activityKind;
    const QUuid profileID = m_selectedUser->profileId;
    std::optional<QString> cursor;
    // A further page keeps the items on show and continues from the cursor. A first page starts
    // from an empty list, so items of another kind never stay beside it.
    if (more) {
        cursor = m_activityCursor;
    } else {
        m_activity.clear();
        m_activityCursor.reset();
        m_activityStatus.reset();
    }
    m_activityPhase = AdminUserDirectoryPhase::of(Kind::loading);
    notify();

    Completion<void> done;
    const auto isCurrent = [this, token] { return token == m_detailGeneration; };
    const auto finished = [done] { done.finish(); };
    // After a kind change the session's answer is dropped: the new kind loads itself.
    const auto isCurrentKind = [this, isCurrent, kind] {
        return isCurrent() && kind == m_activityKind;
    };
    whenAuthorized(isCurrentKind, true, finished,
                   [this, kind, profileID, cursor, more, isCurrent, finished] {
                       whenAnswered(m_repository.fetchActivity(profileID, kind, cursor, pageSize),
                                    isCurrent, true, finished,
                                    [this, kind, profileID, more,
                                     finished](const AdminUserActivityPage& page) {
                                        // The token alone does not cover this, because
                                        // setActivityKind() does not renew it. A page of the
                                        // former kind that arrives before the next load is left
                                        // out.
                                        if (kind == m_activityKind && m_selectedUser &&
                                            m_selectedUser->profileId == profileID)
                                            applyActivityPage(page, more);
                                        finished();
                                    });
                   });
    return done.future();
}

void AdminUserDirectoryModel::applyActivityPage(const AdminUserActivityPage& page, bool more)
{
    // Only items of earlier pages count as listed already. For a first page this is empty, so
    // nothing is skipped as a repeat.
    const std::vector<AdminUserActivityItem> before = more ? m_activity : decltype(m_activity){};
    if (!more)
        m_activity.clear();
    for (const AdminUserActivityItem& item : page.items) {
        if (isPrivateBugReport(item))
            continue;
        const bool listed = std::ranges::any_of(
            before, [&](const AdminUserActivityItem& old) { return old.id == item.id; });
        if (!listed)
            m_activity.push_back(item);
    }
    // Taken as sent, whatever was filtered out. If a first page held nothing but private reports,
    // the phase is empty while a cursor may still be set, and loadActivity(true) can go on from
    // it.
    m_activityCursor = page.nextCursor;
    m_activityStatus = page.status;
    // Judged by the whole list: a further page that adds nothing to 20 items still leaves it
    // loaded.
    m_activityPhase = AdminUserDirectoryPhase::of(m_activity.empty() ? Kind::empty : Kind::loaded);
    notify();
}

void AdminUserDirectoryModel::applyAccess(const AdminDeveloperAccess& access)
{
    const auto row = std::ranges::find_if(m_users, [&](const AdminUserDirectoryRow& candidate) {
        return candidate.profileId == access.profileId;
    });
    // The profile may not be among the loaded pages; then only the selection is updated.
    if (row != m_users.end()) {
        row->type = access.type;
        row->accessVersion = access.accessVersion;
    }
    if (m_selectedUser && m_selectedUser->profileId == access.profileId) {
        m_selectedUser->type = access.type;
        m_selectedUser->accessVersion = access.accessVersion;
        // This record is what the next change passes as `expected`. Left at the old version, it
        // would make that change end as a conflict.
        m_developerAccess = access;
    }
    notify();
}

// Runs three calls in a row: the session, the access as it stands, then the write. Each reply
// first checks the generation. False does not prove that nothing was written: if a reload happens
// while the write is in flight, its answer is dropped and the result is false.
QFuture<bool> AdminUserDirectoryModel::changeDeveloperAccess(bool enabled,
                                                             const AdminDeveloperAccess& expected,
                                                             const QUuid& idempotencyKey)
{
    // One change at a time, for the selected profile only, and never for an owner. A refusal here
    // emits nothing and asks the backend for nothing.
    if (m_isChangingAccess || !m_selectedUser || m_selectedUser->profileId != expected.profileId ||
        expected.type == ForumUserType::owner || expected.accessVersion < 0)
        return QtFuture::makeReadyFuture(false);
    // The directory's token, not the detail's: selecting another profile does not abandon the
    // change, and applyAccess() then updates just the list row.
    const QUuid generation = m_generation;
    m_isChangingAccess = true;
    notify();

    Completion<bool> done;
    // Every way out clears the flag, whatever became of the generation.
    auto finish = [this, done](bool applied) {
        // Cleared before the future finishes, so a continuation already finds isChangingAccess()
        // false.
        m_isChangingAccess = false;
        notify();
        done.finish(applied);
    };
    // A failure while the generation holds: a conflict re-reads the access, anything else
    // drops the directory.
    auto failed = [this, generation, expected, finish](const Failure& failure) {
        // The change stays in progress during the re-read, because `finish` runs only once that
        // has ended.
        if (isConflict(failure.error))
            return rereadAfterConflict(generation, expected, [finish] { finish(false); });
        handleFailure(failure, false);
        finish(false);
    };
    onReply(m_repository.currentSession(), this,
            [this, generation, enabled, expected, idempotencyKey, finish,
             failed](const SessionAnswer* session) {
                if (generation != m_generation)
                    return finish(false);
                if (const auto failure = authorize(session))
                    return failed(*failure);
                onReply(
                    m_repository.developerAccess(expected.profileId), this,
                    [this, generation, enabled, expected, idempotencyKey, finish,
                     failed](const Answer<AdminDeveloperAccess>* current) {
                        if (generation != m_generation)
                            return finish(false);
                        if (!current || !current->ok())
                            return failed(failureOf(current));
                        // Changed since the owner looked: nothing is written.
                        if (!sameAccess(current->value(), expected))
                            return failed(Failure{ForumRepositoryError::of(ErrorKind::conflict)});
                        // The expected version travels with the write, so a change made after the
                        // read above can still come back as a conflict.
                        onReply(m_repository.setDeveloperAccess(expected.profileId, enabled,
                                                                expected.accessVersion,
                                                                idempotencyKey),
                                this,
                                [this, generation, enabled, expected, finish,
                                 failed](const Answer<AdminDeveloperAccess>* changed) {
                                    if (generation != m_generation)
                                        return finish(false);
                                    if (!changed || !changed->ok())
                                        return failed(failureOf(changed));
                                    const AdminDeveloperAccess& access = changed->value();
                                    // Granting at version 4 accepts a developer record of version
                                    // 4 or higher. Version 3, type user or another profile counts
                                    // as a server failure, which drops the directory.
                                    const bool answersTheChange =
                                        access.profileId == expected.profileId &&
                                        access.type == (enabled ? ForumUserType::developer
                                                                : ForumUserType::user) &&
                                        access.accessVersion >= expected.accessVersion;
                                    if (!answersTheChange)
                                        return failed(Failure{
                                            ForumRepositoryError::of(ErrorKind::serverFailure)});
                                    applyAccess(access);
                                    // Set before `finish`, whose notify() announces it.
                                    m_message = enabled ? grantedText : revokedText;
                                    finish(true);
                                });
                    });
            });
    return done.future();
}

void AdminUserDirectoryModel::rereadAfterConflict(const QUuid& generation,
                                                  const AdminDeveloperAccess& expected,
                                                  std::function<void()> finished)
{
    // Stays on show after a successful re-read, since applyAccess() leaves the message alone. A
    // re-read that fails with a text replaces it.
    m_message = conflictText;
    notify();
    // Still the generation of the change, captured by value because the parameter is a reference
    // that may not outlive this call.
    const auto isCurrent = [this, generation] { return generation == m_generation; };
    whenAuthorized(isCurrent, false, finished, [this, expected, isCurrent, finished] {
        whenAnswered(m_repository.developerAccess(expected.profileId), isCurrent, false, finished,
                     [this, expected, finished](const AdminDeveloperAccess& fresh) {
                         // The selection can have moved on within the same generation; the record
                         // is then ignored, for the list row as well.
                         if (m_selectedUser && m_selectedUser->profileId == expected.profileId &&
                             fresh.profileId == expected.profileId)
                             applyAccess(fresh);
                         finished();
                     });
    });
}
