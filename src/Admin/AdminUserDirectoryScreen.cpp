/*
 * Turns what the user does on the directory screen into calls on the model and passes the model's
 * changes on through its own signal. A token made at each showing drives the refresh loop, which
 * alternates a wait with a renewal until the token no longer matches. The pending access change is
 * held here, tied to the selected profile, and goes to the model only on confirmation.
 */
#include "Admin/AdminUserDirectoryScreen.h"

#include "Forum/ForumAwait.h"
#include "Platform/Async/Timers.h"

#include <QFuture>
#include <algorithm>

AdminUserDirectoryScreen::AdminUserDirectoryScreen(AdminUserDirectoryModel& model,
                                                   Platform::Timers& timers, QObject* parent)
    : QObject(parent), m_model(model), m_timers(timers)
{
    connect(&m_model, &AdminUserDirectoryModel::changed, this,
            &AdminUserDirectoryScreen::followSelection);
}

void AdminUserDirectoryScreen::followSelection()
{
    // A pending change belongs to the profile it was asked for.
    std::optional<QUuid> now;
    if (m_model.selectedUser())
        now = m_model.selectedUser()->profileId;
    // Losing the selection counts as a change too, so a reload, an invalidation or selecting the
    // same row again drops the pending change.
    if (now != m_selectedProfile) {
        m_selectedProfile = now;
        m_pending.reset();
    }
    emit changed();
}

void AdminUserDirectoryScreen::shown()
{
    if (m_shownToken)
        return;
    const QUuid token = QUuid::createUuid();
    // A fresh token for each showing keeps a single loop: after a quick hide and show, the old
    // timer finds a different token and stops.
    m_shownToken = token;
    ForumAwait::afterward(m_model.reload(), this, [this, token] { scheduleRefresh(token); });
}

void AdminUserDirectoryScreen::hidden()
{
    m_shownToken.reset();
}

void AdminUserDirectoryScreen::scheduleRefresh(const QUuid& token)
{
    if (m_shownToken != token)
        return;
    // The wait is half the model's 60 s window. After a grant at 0 s, a renewal answered in 2 s
    // lands at about 32 s, while access is still fresh.
    m_timers.after(refreshInterval, this, [this, token] {
        if (m_shownToken != token)
            return;
        ForumAwait::afterward(m_model.refreshAccess(), this,
                              [this, token] { scheduleRefresh(token); });
    });
}

void AdminUserDirectoryScreen::select(const std::optional<QUuid>& profileID)
{
    if (!profileID)
        return;
    const auto& users = m_model.users();
    const auto row = std::ranges::find_if(users, [&](const AdminUserDirectoryRow& candidate) {
        return candidate.profileId == *profileID;
    });
    if (row != users.end())
        (void)m_model.selectUser(*row);
}

void AdminUserDirectoryScreen::dismissDetail()
{
    m_model.clearSelection();
}

void AdminUserDirectoryScreen::chooseKind(AdminUserActivityKind kind)
{
    if (kind == m_model.activityKind())
        return;
    // Set before loading, because loadActivity() reads the kind from the model.
    m_model.setActivityKind(kind);
    (void)m_model.loadActivity(false);
}

void AdminUserDirectoryScreen::requestChange()
{
    const auto& access = m_model.developerAccess();
    if (!access || access->type == ForumUserType::owner || m_model.isChangingAccess())
        return;
    m_pending = AdminPendingDeveloperChange::requested(*access);
    emit changed();
}

void AdminUserDirectoryScreen::cancelChange()
{
    // Once the change is under way the confirmation can no longer be withdrawn.
    if (!m_pending || m_model.isChangingAccess())
        return;
    m_pending.reset();
    emit changed();
}

QFuture<void> AdminUserDirectoryScreen::confirmChange()
{
    if (!m_pending || m_model.isChangingAccess())
        return QtFuture::makeReadyFuture();
    // A copy, because m_pending can be reset or replaced while the change is in flight.
    const AdminPendingDeveloperChange asked = *m_pending;
    ForumAwait::Completion<void> done;
    m_model.changeDeveloperAccess(asked.enabled, asked.access, asked.idempotencyKey)
        .then(this, [this, asked, done](bool applied) {
            // Closes only the confirmation that was sent, not a later one. After a conflict the
            // model has already tried to re-read the access, so the comparison uses the record as
            // it stands then.
            if (m_pending == asked &&
                (applied || !asked.staysOpenAfterFailure(m_model.developerAccess()))) {
                m_pending.reset();
                emit changed();
            }
            done.finish();
        });
    return done.future();
}

#include "moc_AdminUserDirectoryScreen.cpp"
