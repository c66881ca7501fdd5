// The calendars a meeting drawn on the timeline can be written to: the desktop calendar the host
// names as its default, and the calendar of each connected Google or Microsoft account. The
// list is plain data built from the host's inputs; a draft keeps only the chosen `id`.
#pragma once

#include <QList>
#include <QString>

#include <optional>

enum class TimelineMeetingDestinationProvider { systemCalendar, google, microsoft };
enum class TimelineMeetingDestinationAccess { readOnly, requiresReconnect, writable };

struct TimelineMeetingDestination {
    QString id;
    TimelineMeetingDestinationProvider provider =
        TimelineMeetingDestinationProvider::systemCalendar;
    QString title;
    std::optional<QString> account;
    TimelineMeetingDestinationAccess access = TimelineMeetingDestinationAccess::readOnly;

    // The title, then " · " and the account when there is one.
    QString displayTitle() const;
    bool canInviteGuests() const;
    bool operator==(const TimelineMeetingDestination&) const = default;
};

struct TimelineMeetingConnectedAccount {
    QString email;
    // The account's stored grant includes the calendar write permission.
    bool hasProvenWriteAccess = false;

    bool operator==(const TimelineMeetingConnectedAccount&) const = default;
};

namespace TimelineMeetingDestinationCatalog {

inline const QString systemCalendarIDPrefix = QStringLiteral("apple-calendar:");

// "apple-calendar:" and the trimmed identifier; none when it is blank.
std::optional<QString> appleDestinationID(const QString& calendarIdentifier);
// "apple-calendar:" followed by at least one character.
bool isPinnedSystemCalendar(const QString& destinationID);
// The desktop calendar first, then one destination per Google account and per Microsoft account,
// each account once (compared trimmed and in lower case), in the order first seen.
QList<TimelineMeetingDestination>
connected(const std::optional<QString>& systemCalendarIdentifier,
          const QList<TimelineMeetingConnectedAccount>& googleAccounts,
          const QList<TimelineMeetingConnectedAccount>& microsoftAccounts);
// The first destination whose id is exactly `id`.
std::optional<TimelineMeetingDestination>
destination(const std::optional<QString>& id, const QList<TimelineMeetingDestination>& list);

} // namespace TimelineMeetingDestinationCatalog
