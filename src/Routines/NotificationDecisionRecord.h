// One answer the user gave to a notification: which request, of which category, with which
// button (or the centre's click and dismiss identifiers, as received), and when. JSON form: an
// object with the five field names as keys, the id as its upper-case text and the time as
// seconds since 2001-01-01; all five are required.
#pragma once

#include <QDateTime>
#include <QString>
#include <QUuid>

namespace Platform {
class JsonDecoder;
class JsonValue;
} // namespace Platform

struct NotificationDecisionRecord {
    QUuid id;
    QString notificationID;
    QString categoryRawValue;
    QString actionIdentifier;
    QDateTime actedAt;

    Platform::JsonValue toJson() const;
    static NotificationDecisionRecord fromJson(const Platform::JsonDecoder& in);

    bool operator==(const NotificationDecisionRecord&) const = default;
};
