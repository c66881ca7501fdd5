/*
 * Creates the pending change from the access on display and words its question and buttons; the
 * direction is decided once, in requested(), and read from enabled afterwards.
 */
#include "Admin/AdminPendingDeveloperChange.h"

AdminPendingDeveloperChange
AdminPendingDeveloperChange::requested(const AdminDeveloperAccess& current)
{
    return {current, current.type != ForumUserType::developer, QUuid::createUuid()};
}

bool AdminPendingDeveloperChange::staysOpenAfterFailure(
    const std::optional<AdminDeveloperAccess>& shown) const
{
    // The whole access is compared, so any differing part closes the question, as does a missing
    // one.
    return shown && *shown == access;
}

QString AdminPendingDeveloperChange::question(const QString& displayName) const
{
    return enabled ? QStringLiteral("Conceder a ") + displayName +
                         QStringLiteral(" acesso aos relatos de bug privados?")
                   : QStringLiteral("Revogar de ") + displayName +
                         QStringLiteral(" o acesso aos relatos de bug privados?");
}

QString AdminPendingDeveloperChange::confirmTitle() const
{
    return enabled ? QStringLiteral("Conceder acesso") : QStringLiteral("Revogar acesso");
}

QString AdminPendingDeveloperChange::requestTitle(const AdminDeveloperAccess& access)
{
    // Worked out from the current access, since no pending change exists yet: a developer is
    // offered the revoke.
    return access.type == ForumUserType::developer
               ? QStringLiteral("Revogar acesso de desenvolvedor")
               : QStringLiteral("Conceder acesso de desenvolvedor");
}
