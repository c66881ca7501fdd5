/*
 * Turns the connected calendars and accounts into the list of places a meeting can be written to,
 * and finds one of them again by id. `connected` puts the system calendar first, then Google, then
 * Microsoft, merging duplicate accounts within each provider. Ids are built only from a prefix and
 * the trimmed identifier or address, so an id kept from one list still matches in a list built
 * later. No state is held between calls.
 */
#include "Timeline/Creation/TimelineMeetingDestination.h"

#include <QHash>

QString TimelineMeetingDestination::displayTitle() const
{
    if (account && !account->isEmpty())
        return title + QStringLiteral(" · ") + *account;
    return title;
}

// The system calendar takes no guests even though it is writable; an account that must reconnect
// takes none either.
bool TimelineMeetingDestination::canInviteGuests() const
{
    return access == TimelineMeetingDestinationAccess::writable &&
           provider != TimelineMeetingDestinationProvider::systemCalendar;
}

namespace TimelineMeetingDestinationCatalog {
namespace {

// Addresses that differ only in case or outer spaces become one entry, at the place and in the
// spelling of the first. " Ana" without access followed by "ana" with it gives a single "Ana" with
// access.
QList<TimelineMeetingConnectedAccount>
uniqueConnectedAccounts(const QList<TimelineMeetingConnectedAccount>& accounts)
{
    QList<TimelineMeetingConnectedAccount> unique;
    QHash<QString, qsizetype> indexByKey;
    for (const TimelineMeetingConnectedAccount& account : accounts) {
        const QString email = account.email.trimmed();
        if (email.isEmpty())
            continue;
        const QString key = email.toLower();
        const auto found = indexByKey.constFind(key);
        if (found == indexByKey.cend()) {
            indexByKey.insert(key, unique.size());
            unique.append({email, account.hasProvenWriteAccess});
        } else if (account.hasProvenWriteAccess) {
            // Access is only ever raised: a later duplicate without it leaves the entry writable.
            unique[*found].hasProvenWriteAccess = true;
        }
    }
    return unique;
}

void appendAccounts(QList<TimelineMeetingDestination>& list,
                    const QList<TimelineMeetingConnectedAccount>& accounts,
                    TimelineMeetingDestinationProvider provider, const QString& idPrefix,
                    const QString& title)
{
    // The id uses the lowercase address while the account keeps its spelling for display, so a
    // change of case does not change the id.
    for (const TimelineMeetingConnectedAccount& account : uniqueConnectedAccounts(accounts))
        list.append({idPrefix + account.email.toLower(), provider, title, account.email,
                     account.hasProvenWriteAccess
                         ? TimelineMeetingDestinationAccess::writable
                         : TimelineMeetingDestinationAccess::requiresReconnect});
}

} // namespace

// Blank input gives no id, so a bare prefix is never produced. Case is kept, unlike in account
// ids.
std::optional<QString> appleDestinationID(const QString& calendarIdentifier)
{
    const QString trimmed = calendarIdentifier.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return systemCalendarIDPrefix + trimmed;
}

bool isPinnedSystemCalendar(const QString& destinationID)
{
    return destinationID.startsWith(systemCalendarIDPrefix) &&
           destinationID.size() > systemCalendarIDPrefix.size();
}

QList<TimelineMeetingDestination>
connected(const std::optional<QString>& systemCalendarIdentifier,
          const QList<TimelineMeetingConnectedAccount>& googleAccounts,
          const QList<TimelineMeetingConnectedAccount>& microsoftAccounts)
{
    QList<TimelineMeetingDestination> list;
    if (systemCalendarIdentifier)
        if (const auto id = appleDestinationID(*systemCalendarIdentifier))
            list.append({*id, TimelineMeetingDestinationProvider::systemCalendar,
                         QStringLiteral("Calendário do sistema"), std::nullopt,
                         TimelineMeetingDestinationAccess::writable});
    appendAccounts(list, googleAccounts, TimelineMeetingDestinationProvider::google,
                   QStringLiteral("google:"), QStringLiteral("Google Calendar"));
    appendAccounts(list, microsoftAccounts, TimelineMeetingDestinationProvider::microsoft,
                   QStringLiteral("microsoft:"), QStringLiteral("Microsoft Calendar"));
    return list;
}

// The match is exact and case-sensitive. An id whose calendar has left the list gives nothing, not
// a substitute.
std::optional<TimelineMeetingDestination> destination(const std::optional<QString>& id,
                                                      const QList<TimelineMeetingDestination>& list)
{
    if (!id)
        return std::nullopt;
    for (const TimelineMeetingDestination& candidate : list)
        if (candidate.id == *id)
            return candidate;
    return std::nullopt;
}

} // namespace TimelineMeetingDestinationCatalog
