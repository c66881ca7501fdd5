/*
 * Keeps a copy of the profile id and compares it with a fresh reading whenever the account session
 * reports a change, so changes that leave the id alone are not passed on.
 */
#include "Forum/ForumSignedInSession.h"

#include "Integrations/AccountSession/AccountSession.h"
#include "Integrations/Backend/ForumAPIClient.h"

// The id is read through m_session, so m_session has to stay declared before m_profileID.
ForumSignedInSession::ForumSignedInSession(AccountSession& session, QObject* parent)
    : ForumAccountSession(parent), m_session(session), m_client(session.sharedForumAPI()),
      m_profileID(currentProfileID())
{
    connect(&m_session, &AccountSession::changed, this, [this] {
        const std::optional<QUuid> now = currentProfileID();
        if (now == m_profileID)
            return;
        // Stored before the signal, so a slot that asks for signedInProfileID gets the new one.
        m_profileID = now;
        emit identityChanged();
    });
}

ForumSignedInSession::~ForumSignedInSession() = default;

const ForumRepository& ForumSignedInSession::repository() const
{
    return *m_client;
}

std::optional<QUuid> ForumSignedInSession::currentProfileID() const
{
    const AccountSessionPhase phase = m_session.phase();
    if (phase.kind() != AccountSessionPhase::Kind::signedIn)
        return std::nullopt;
    const std::optional<AccountIdentitySummary> summary = phase.summary();
    // Signed in but without a profile counts as having no id.
    if (!summary || !summary->profile)
        return std::nullopt;
    return summary->profile->id;
}
