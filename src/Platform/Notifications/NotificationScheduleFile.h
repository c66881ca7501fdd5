// The schedule as the live centre keeps it between runs: one JSON document, replaced in a
// single rename on every change and readable by its owner only.
//
//     {"requests":[{"identifier":"...","title":"...","body":"...","sound":"default",
//       "threadIdentifier":"...","categoryIdentifier":"...","userInfo":{"key":"text" or 1.5},
//       "trigger":{"calendar":{"year":2026,"month":1,"day":5,"hour":8,"minute":0,
//                              "repeats":false}}  or  {"timeInterval":{"seconds":900,
//                              "repeats":false}},
//       "addedAt":<seconds since 2001-01-01T00:00:00Z>,"fireDate":<the same>}],
//      "shown":[{"identifier":"...", ... the request's fields without "trigger" ...,
//       "deliveredAt":<seconds>,"notificationID":7,"server":":1.42"}],"version":1}
//
// Absent year, month and day fields match any value; an absent "shown" is an empty list. A document
// that does not fit this form is refused whole, naming where.
#pragma once

#include "Platform/Notifications/NotificationError.h"
#include "Platform/Notifications/NotificationScheduleDocument.h"

#include <QList>
#include <QString>

namespace Platform {
template <class T, class E> class Result;
}

namespace Platform::NotificationScheduleFile {

inline constexpr const char* fileName = "notification-schedule.json";

QByteArray encode(const NotificationScheduleDocument& document);
Result<NotificationScheduleDocument, NotificationError> decode(QByteArrayView document);

// Far above what a schedule holds (a few hundred requests take some hundred KiB).
inline constexpr qint64 maximumBytes = 16 * 1024 * 1024;

// A missing file is an empty schedule. Read as a regular file of the user's own within
// `maximumBytes`: a FIFO, a device or a huge file in its place is refused, never waited on.
Result<NotificationScheduleDocument, NotificationError> read(const QString& path);
// Creates the folder owner-only (0700) when missing; the file is written 0600.
Result<void, NotificationError> write(const QString& path,
                                      const NotificationScheduleDocument& document);

} // namespace Platform::NotificationScheduleFile
