/*
 * Builds the compact JSON bodies for creating and moving a meeting. Both pass their start and end
 * through the same helper, so the two requests write times alike.
 */
#include "Calendar/Google/GoogleMeetingInsert.h"

#include "Calendar/Google/GoogleWireTime.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonObject meetingDateTime(const QDateTime& instant)
{
    return {{QStringLiteral("dateTime"), GoogleWireTime::written(instant)}};
}

} // namespace

QByteArray GoogleMeetingInsert::body(const TimelineMeetingDraft& draft, const QString& eventID)
{
    QJsonObject insert{{QStringLiteral("id"), eventID},
                       {QStringLiteral("summary"), draft.title},
                       {QStringLiteral("start"), meetingDateTime(draft.interval.start)},
                       {QStringLiteral("end"), meetingDateTime(draft.interval.end)}};
    // Left out when empty, as is the description below, whereas the title is written even when
    // empty.
    if (!draft.location.isEmpty())
        insert.insert(QStringLiteral("location"), draft.location);
    if (!draft.meetingLink.isEmpty())
        insert.insert(QStringLiteral("description"),
                      QStringLiteral("Link de reunião: ") + draft.meetingLink);
    QJsonArray attendees;
    for (const QString& email : draft.guestEmails)
        attendees.append(QJsonObject{{QStringLiteral("email"), email}});
    // Written even without guests, as an empty array.
    insert.insert(QStringLiteral("attendees"), attendees);
    return QJsonDocument(insert).toJson(QJsonDocument::Compact);
}

// Carries nothing but the two times, so a title, location or guest list cannot be changed through
// this body.
QByteArray GoogleMeetingInsert::moveBody(const TimelineInterval& interval)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("start"), meetingDateTime(interval.start)},
                                     {QStringLiteral("end"), meetingDateTime(interval.end)}})
        .toJson(QJsonDocument::Compact);
}
