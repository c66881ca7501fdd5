/*
 * Chooses the client once, in the constructor, and serves that same client for the session's whole
 * life. An isolated process gets the disabled one and leaves `transport` unused; otherwise the
 * client is given a callback that answers each request for a sign-in with an already finished
 * future holding a default-constructed bearer.
 */
#include "Forum/ForumReadingSession.h"

#include "Integrations/Backend/ForumAPIClient.h"
#include "Platform/Core/ProcessFlags.h"

ForumReadingSession::ForumReadingSession(const ProcessFlags& flags,
                                         Platform::HttpTransport& transport)
    : m_client(flags.isIsolated()
                   ? ForumAPIClient::disabled()
                   : ForumAPIClient::forResolution(
                         ForumBackendConfiguration::buildResolution(), transport, [] {
                             // No stored sign-in: the session reads as a visitor.
                             return QtFuture::makeReadyFuture(
                                 Platform::Result<ForumBackendSender::Bearer, ForumRepositoryError>(
                                     ForumBackendSender::Bearer()));
                         }))
{
}

ForumReadingSession::~ForumReadingSession() = default;

const ForumRepository& ForumReadingSession::repository() const
{
    return *m_client;
}
