// The live centre: notifications shown by the desktop's notification service, with the
// category's buttons, and scheduled requests kept in our own schedule file in the folder the
// caller gives, fired by a timer while the application runs.
//
// - A due request is shown and leaves the schedule; a repeating one stays with its next fire
//   date. Requests that fell due while the application was closed (or the machine slept) are
//   shown once, late, on the next run, if they fell due within the hour before; older ones
//   leave the schedule unseen. A repeating one then goes on from its next date. One shown a
//   minute or more after its fire date carries "Com atraso — o horário era 08:00." (with the
//   day when it was another) under its body.
// - A request added with the identifier of a notification still shown replaces it on the
//   desktop too. One whose trigger has no future match is accepted and never fires.
// - The thread identifier is kept with the request; the desktop does not group by it.
// - A notification removed while the desktop has not yet named it is closed once it does.
// - A click on a notification reaches the delegate with `defaultActionIdentifier`, a button
//   with its action identifier, and a notification the user closes with
//   `dismissActionIdentifier` when its category asks for dismissals. Answers to
//   notifications shown by a service that has since gone are lost.
// - The notifications still shown are written down with the schedule: the next run closes
//   them and shows again those shown within the hour before, since their buttons answer the
//   bus name of the run that showed them.
// - A service without buttons shows the text only; with no service at all the request fails
//   (`deliveryFailed`). The permission is always granted: the desktop asks for none, and what
//   it cannot show the application carries itself. `desktopSupport` says which case holds.
// - Every notification has normal urgency, so the desktop lets it expire as its own settings
//   say; a category carries its identifier in the freedesktop "category" hint, in the vendor
//   form "x-ovvelmo.task".
//
// The schedule file belongs to one process; the single-instance lock keeps it so.
#pragma once

#include "Platform/Async/Timers.h"
#include "Platform/Core/Result.h"
#include "Platform/Notifications/NotificationSchedule.h"
#include "Platform/Notifications/NotificationScheduleFile.h"
#include "Platform/Notifications/ShownNotification.h"
#include "Platform/Notifications/UserNotificationCenter.h"

#include <QDBusConnection>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QSet>

#include <memory>

namespace Platform {

class Clock;
class FreedesktopNotificationService;

class FreedesktopNotificationCenter : public UserNotificationCenter {
    Q_OBJECT
public:
    // When the schedule of the last run is read: at construction, or once `beginReading` is
    // called (an application leaves it until its window has painted).
    enum class ScheduleReading { atOnce, whenBegun };

    // Reads the schedule kept in `scheduleFolder` (on a worker; the first use of the schedule
    // waits for it, or reads it then when no read has begun) and fires what is due once it is
    // read, on a turn of the event loop. The folder is made (owner-only) with the first write.
    // What is due is told by `clock`, and the wait for the next fire date runs on `timers`.
    FreedesktopNotificationCenter(const QString& scheduleFolder, QDBusConnection connection,
                                  const Clock& clock, Timers& timers = Timers::system(),
                                  QObject* parent = nullptr,
                                  ScheduleReading reading = ScheduleReading::atOnce);
    ~FreedesktopNotificationCenter() override;

    // Begins reading the schedule on a worker; once it is read, fires what fell due meanwhile
    // and shows again what the last run left shown. Once only. Before it nothing is fired,
    // and a use of the schedule reads it first, so nothing added is lost.
    void beginReading();

    QString scheduleFilePath() const { return m_schedulePath; }
    // Why the schedule of the last run could not be read; empty when it could. The file is
    // then kept beside the new one with the suffix ".unreadable", and the centre starts empty.
    QString scheduleProblem() const;

    QFuture<NotificationAuthorizationStatus> authorizationStatus() override;
    QFuture<bool> requestAuthorization() override;
    QFuture<NotificationDesktopSupport> desktopSupport() override;
    Result<void, NotificationError> add(const NotificationRequest& request) override;
    Result<void, NotificationError>
    replacePendingRequests(const QStringList& withdrawn,
                           const QList<NotificationRequest>& requests) override;
    QList<NotificationRequest> pendingRequests() const override;
    void removePendingRequests(const QStringList& identifiers) override;
    void removeDeliveredNotifications(const QStringList& identifiers) override;
    void removeAllDeliveredNotifications() override;

signals:
    // The desktop showed a request, not in place of one of the same identifier still shown.
    void delivered(const Platform::NotificationRequest& request);
    // A due request could not be shown; it has left the schedule all the same.
    void deliveryFailed(const Platform::NotificationRequest& request, const QString& message);
    // A removal or a firing could not be written; the schedule in memory is right, and the
    // file is written again with the next change.
    void scheduleWriteFailed(const QString& message);

private:
    using ScheduleRead = Result<NotificationScheduleDocument, NotificationError>;

    void takeReadSchedule() const;
    // True when the read is still under way: `step` then runs once it is done.
    bool waitsForTheRead(void (FreedesktopNotificationCenter::*step)());
    void showAgainWhatTheLastRunLeft();
    Result<void, NotificationError> save(const NotificationSchedule& schedule);
    void saveOrReport();
    void armTimer();
    void fireDue();
    // `deliveredAt` is kept by a notification shown again; invalid for a new one.
    void deliver(const NotificationRequest& request, const QDateTime& deliveredAt = {});
    void onActionInvoked(uint id, const QString& actionKey);
    void onNotificationClosed(uint id, uint reason);
    void forget(uint id);

    QString m_schedulePath;
    bool m_readingBegun = false;
    // The read of the file, until its result is taken into the three that follow; they are
    // taken on their first use, from a const member too.
    mutable bool m_readTaken = false;
    mutable QFuture<ScheduleRead> m_reading;
    mutable QString m_scheduleProblem;
    mutable NotificationSchedule m_schedule;
    mutable QList<ShownNotification> m_leftByLastRun;
    const Clock& m_clock;
    Timers& m_timers;
    // The context of the wait for the next fire date; replacing it ends the wait before.
    std::unique_ptr<QObject> m_nextFiring;
    FreedesktopNotificationService* m_service;
    QHash<uint, ShownNotification> m_shown; // by the service's id
    QHash<QString, uint> m_shownIds;        // the service's id of each shown request identifier
    QSet<QString> m_sending;                // identifiers whose notification awaits its id
    QHash<QString, NotificationRequest> m_waiting; // the newest request behind each of those
    // Of those, the ones removed before their id came, with the id already closed then (or 0).
    QHash<QString, uint> m_closeOnArrival;
};

} // namespace Platform
