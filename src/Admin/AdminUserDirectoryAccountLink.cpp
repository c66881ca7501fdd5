/*
 * Compares each session change with the last profile and offline state it saw, and acts on the
 * model only where they differ.
 */
#include "Admin/AdminUserDirectoryAccountLink.h"

#include "Admin/AdminUserDirectoryModel.h"
#include "Integrations/AccountSession/AccountSession.h"

AdminUserDirectoryAccountLink::AdminUserDirectoryAccountLink(AccountSession& session,
                                                             AdminUserDirectoryModel& model,
                                                             std::function<void()> leaveDirectory,
                                                             QObject* parent)
    : QObject(parent), m_session(session), m_model(model),
      m_leaveDirectory(std::move(leaveDirectory)), m_profileID(session.settledProfileID()),
      m_isOffline(session.isOffline())
{
    // The starting state was recorded in the initialisers, so only later differences count.
    connect(&m_session, &AccountSession::changed, this, &AdminUserDirectoryAccountLink::follow);
}

void AdminUserDirectoryAccountLink::follow()
{
    const std::optional<QUuid> profile = m_session.settledProfileID();
    const bool offline = m_session.isOffline();
    if (profile != m_profileID) {
        // Stored before the calls below, so a nested session change would not handle the same
        // switch twice.
        m_profileID = profile;
        m_model.invalidate();
        if (profile)
            (void)m_model.refreshAccess();
        else if (m_leaveDirectory)
            m_leaveDirectory();
    }
    // Only the step from online to offline invalidates; coming back online does not by itself
    // request a refresh.
    if (offline && !m_isOffline)
        m_model.invalidate();
    m_isOffline = offline;
}

void AdminUserDirectoryAccountLink::accountMenuOpened()
{
    if (m_session.settledProfileID())
        (void)m_model.refreshAccess();
}

bool AdminUserDirectoryAccountLink::showsDirectory() const
{
    const std::optional<QUuid> profile = m_session.settledProfileID();
    // The profile is tested first, so a signed-out session never matches a model that also has no
    // owner.
    return profile && !m_session.isOffline() && m_model.ownerID() == profile;
}

bool AdminUserDirectoryAccountLink::offersDirectory() const
{
    return showsDirectory() && m_model.hasFreshOwnerAccess();
}
