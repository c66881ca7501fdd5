/*
 * Answers each repository operation with an already finished failure. The methods share one
 * template and differ only in the type a success would have carried; their parameters are unnamed
 * because none is read.
 */
#include "Admin/UnavailableAdminUserDirectoryRepository.h"

#include "Platform/Core/Result.h"

#include <QFuture>

namespace {

// `T` cannot be deduced, as there is no argument, so each caller names it. The future is complete
// when returned: waiting on it does not block, and no work is started.
template <class T> ForumReply<T> unavailable()
{
    return QtFuture::makeReadyFuture(Platform::Result<T, ForumRepositoryError>(Platform::failure(
        ForumRepositoryError::of(ForumRepositoryError::Kind::remoteUnavailable))));
}

} // namespace

ForumReply<ForumSession> UnavailableAdminUserDirectoryRepository::currentSession() const
{
    return unavailable<ForumSession>();
}

ForumReply<AdminUserDirectoryPage>
UnavailableAdminUserDirectoryRepository::fetchUsers(const std::optional<QString>&, qint64) const
{
    return unavailable<AdminUserDirectoryPage>();
}

ForumReply<AdminUserActivityPage>
UnavailableAdminUserDirectoryRepository::fetchActivity(const QUuid&, AdminUserActivityKind,
                                                       const std::optional<QString>&, qint64) const
{
    return unavailable<AdminUserActivityPage>();
}

ForumReply<AdminDeveloperAccess>
UnavailableAdminUserDirectoryRepository::developerAccess(const QUuid&) const
{
    return unavailable<AdminDeveloperAccess>();
}

// Fails just as the reads do, whatever flag, version or key it is given.
ForumReply<AdminDeveloperAccess>
UnavailableAdminUserDirectoryRepository::setDeveloperAccess(const QUuid&, bool, qint64,
                                                            const QUuid&) const
{
    return unavailable<AdminDeveloperAccess>();
}
