#include "Platform/Notifications/FreedesktopNotificationCenter.h"

#include "Platform/Async/BackgroundPool.h"
#include "Platform/Core/ApplicationIdentity.h"
#include "Platform/Core/Clock.h"
#include "Platform/Notifications/FreedesktopNotificationService.h"
#include "Platform/Notifications/NotificationScheduleFile.h"

#include <QDir>
#include <QFile>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

namespace Platform {

namespace {

// Longest wait between two looks at the clock: the timer does not count while the machine
// sleeps, and the wall clock may be set, so the schedule is checked at least every minute.
constexpr qint64 longestWaitMs = 60 * 1000;

// The protocol's key for a click on the notification itself, which is also our
// default-action identifier.
constexpr const char* defaultActionKey = UserNotificationCenter::defaultActionIdentifier;

// The protocol's urgency, a byte. Every reminder here is routine, so normal: critical is for
// what cannot wait (a low battery), and the desktop keeps it on screen until it is closed.
constexpr uchar normalUrgency = 1;

FreedesktopNotification shownForm(const NotificationRequest& request,
                                  const NotificationCategory* category, uint replacesId)
{
    FreedesktopNotification shown;
    shown.replacesId = replacesId;
    shown.summary = request.content.title;
    shown.body = request.content.body;
    shown.actions = {QLatin1String(defaultActionKey), QStringLiteral("Abrir")};
    if (category) {
        for (const NotificationAction& action : category->actions)
            shown.actions << action.identifier << action.title;
    }
    // Ties the notification to the desktop entry: its icon, name and the user's settings for it.
    shown.hints.insert(QStringLiteral("desktop-entry"), QLatin1String(ApplicationIdentity::id));
    shown.hints.insert(QStringLiteral("urgency"), QVariant::fromValue(normalUrgency));
    if (category)
        shown.hints.insert(QStringLiteral("category"), QStringLiteral("x-") + category->identifier);
    if (request.content.sound == NotificationSound::Default)
        shown.hints.insert(QStringLiteral("sound-name"), QStringLiteral("message-new-instant"));
    else
        shown.hints.insert(QStringLiteral("suppress-sound"), true);
    return shown;
}

// A reminder more than an hour old when the application could first show it (it was closed,
// the machine slept) is no longer news: after days away, a start would otherwise fill the
// desktop with reminders of moments long gone. It leaves the schedule unseen.
bool isStale(const QDateTime& due, const QDateTime& now)
{
    constexpr qint64 staleAfterSeconds = 60 * 60;
    return due.secsTo(now) > staleAfterSeconds;
}

// A request shown a minute or more after its fire date (the application was closed or the
// machine slept) says so under its body, with the time it was for.
NotificationRequest deliveredForm(const ScheduledNotification& entry, const QDateTime& now)
{
    constexpr qint64 lateAfterSeconds = 60;
    NotificationRequest request = entry.request;
    if (entry.fireDate.secsTo(now) < lateAfterSeconds)
        return request;
    // Read back from the file the date is in UTC; the user reads the time of their zone.
    const QDateTime fireDate = entry.fireDate.toLocalTime();
    const QString time = fireDate.date() == now.toLocalTime().date()
                             ? fireDate.toString(QStringLiteral("HH:mm"))
                             : fireDate.toString(QStringLiteral("dd/MM, HH:mm"));
    const QString mark = QStringLiteral("Com atraso — o horário era %1.").arg(time);
    request.content.body =
        request.content.body.isEmpty() ? mark : request.content.body + QLatin1Char('\n') + mark;
    return request;
}

} // namespace

FreedesktopNotificationCenter::FreedesktopNotificationCenter(const QString& scheduleFolder,
                                                             QDBusConnection connection,
                                                             const Clock& clock, Timers& timers,
                                                             QObject* parent,
                                                             ScheduleReading reading)
    : UserNotificationCenter(parent),
      m_schedulePath(
          QDir(scheduleFolder).filePath(QLatin1String(NotificationScheduleFile::fileName))),
      m_clock(clock), m_timers(timers),
      m_service(new FreedesktopNotificationService(std::move(connection), this))
{
    connect(m_service, &FreedesktopNotificationService::actionInvoked, this,
            &FreedesktopNotificationCenter::onActionInvoked);
    connect(m_service, &FreedesktopNotificationService::notificationClosed, this,
            &FreedesktopNotificationCenter::onNotificationClosed);
    connect(m_service, &FreedesktopNotificationService::presenceChanged, this,
            &UserNotificationCenter::desktopSupportChanged);
    connect(m_service, &FreedesktopNotificationService::ownerChanged, this, [this] {
        m_shown.clear();
        m_shownIds.clear();
        saveOrReport();
    });
    if (reading == ScheduleReading::atOnce)
        beginReading();
}

FreedesktopNotificationCenter::~FreedesktopNotificationCenter() = default;

void FreedesktopNotificationCenter::beginReading()
{
    if (std::exchange(m_readingBegun, true))
        return;
    if (!m_readTaken)
        m_reading = QtConcurrent::run(&backgroundPool(), [path = m_schedulePath] {
            return NotificationScheduleFile::read(path);
        });
    // The first look at the schedule waits for nothing; it fires what fell due meanwhile and
    // waits for the next fire date.
    m_nextFiring = std::make_unique<QObject>();
    m_timers.after(std::chrono::milliseconds(0), m_nextFiring.get(), [this] { fireDue(); });
    // After the caller has set the categories, whose buttons they show.
    QMetaObject::invokeMethod(this, &FreedesktopNotificationCenter::showAgainWhatTheLastRunLeft,
                              Qt::QueuedConnection);
}

// Waits for the read begun before, the first time only (a large schedule is read while the
// rest of the application starts); with none begun, reads here.
void FreedesktopNotificationCenter::takeReadSchedule() const
{
    if (std::exchange(m_readTaken, true))
        return;
    ScheduleRead read = m_reading.isValid() ? m_reading.takeResult()
                                            : NotificationScheduleFile::read(m_schedulePath);
    if (read.ok()) {
        NotificationScheduleDocument document = std::move(read).value();
        m_schedule = NotificationSchedule(std::move(document.pending));
        m_leftByLastRun = std::move(document.shown);
        return;
    }
    // Kept aside (in place of one kept so before) rather than overwritten by the next change.
    m_scheduleProblem = read.error().message;
    const QString aside = m_schedulePath + QStringLiteral(".unreadable");
    QFile::remove(aside);
    QFile::rename(m_schedulePath, aside);
}

// The centre's own first looks run once the worker has read the file rather than wait for it
// on the interface thread.
bool FreedesktopNotificationCenter::waitsForTheRead(void (FreedesktopNotificationCenter::*step)())
{
    if (!m_reading.isValid() || m_reading.isFinished())
        return false;
    auto* read = new QFutureWatcher<ScheduleRead>(this);
    connect(read, &QFutureWatcherBase::finished, this, [this, read, step] {
        read->deleteLater();
        (this->*step)();
    });
    read->setFuture(m_reading);
    return true;
}

QString FreedesktopNotificationCenter::scheduleProblem() const
{
    takeReadSchedule();
    return m_scheduleProblem;
}

// Their buttons would answer the last run's bus name: each is taken off and shown anew, as
// it was, with its first delivery time.
void FreedesktopNotificationCenter::showAgainWhatTheLastRunLeft()
{
    if (waitsForTheRead(&FreedesktopNotificationCenter::showAgainWhatTheLastRunLeft))
        return;
    takeReadSchedule();
    QList<ShownNotification> left = std::exchange(m_leftByLastRun, {});
    if (left.isEmpty())
        return;
    // Written without them at once: one that cannot be shown now is not shown twice later.
    saveOrReport();
    std::stable_sort(left.begin(), left.end(),
                     [](const auto& a, const auto& b) { return a.deliveredAt < b.deliveredAt; });
    const QDateTime now = m_clock.now();
    for (const ShownNotification& shown : left) {
        m_service->closeIfShownBy(shown.server, shown.notificationID);
        if (!isStale(shown.deliveredAt, now))
            deliver(shown.request, shown.deliveredAt);
    }
}

QFuture<NotificationAuthorizationStatus> FreedesktopNotificationCenter::authorizationStatus()
{
    return QtFuture::makeReadyFuture(NotificationAuthorizationStatus::Authorized);
}

QFuture<bool> FreedesktopNotificationCenter::requestAuthorization()
{
    return QtFuture::makeReadyFuture(true);
}

QFuture<NotificationDesktopSupport> FreedesktopNotificationCenter::desktopSupport()
{
    return m_service->support();
}

Result<void, NotificationError>
FreedesktopNotificationCenter::add(const NotificationRequest& request)
{
    return replacePendingRequests({}, {request});
}

// The schedule is written once, and not at all when nothing in it changed: a request added
// again as it stands keeps its entry, with the time it was first added.
Result<void, NotificationError>
FreedesktopNotificationCenter::replacePendingRequests(const QStringList& withdrawn,
                                                      const QList<NotificationRequest>& requests)
{
    takeReadSchedule();
    const QDateTime now = m_clock.now();
    QHash<QString, const ScheduledNotification*> before;
    before.reserve(m_schedule.entries().size());
    for (const ScheduledNotification& entry : m_schedule.entries())
        before.insert(entry.request.identifier, &entry);
    QStringList removed = withdrawn;
    QList<ScheduledNotification> added;
    QList<NotificationRequest> shownNow;
    std::optional<NotificationError> refused;
    for (const NotificationRequest& request : requests) {
        refused = request.validationError();
        if (refused)
            break;
        const QDateTime fireDate =
            request.trigger ? request.trigger->firstFireDate(now) : QDateTime();
        if (!fireDate.isValid()) {
            removed.append(request.identifier);
            added.removeIf(
                [&](const auto& entry) { return entry.request.identifier == request.identifier; });
        } else if (const ScheduledNotification* kept = before.value(request.identifier);
                   kept && kept->request == request && kept->fireDate == fireDate) {
            added.append(*kept);
        } else {
            added.append({request, now, fireDate});
        }
        if (!request.trigger)
            shownNow.append(request);
    }
    NotificationSchedule changed = m_schedule;
    changed.replace(removed, added);
    if (changed.entries() != m_schedule.entries()) {
        if (auto saved = save(changed); !saved.ok())
            return saved;
        m_schedule = std::move(changed);
        armTimer();
    }
    for (const NotificationRequest& request : shownNow)
        deliver(request);
    if (refused)
        return failure(*refused);
    return {};
}

QList<NotificationRequest> FreedesktopNotificationCenter::pendingRequests() const
{
    takeReadSchedule();
    return m_schedule.requests();
}

void FreedesktopNotificationCenter::removePendingRequests(const QStringList& identifiers)
{
    takeReadSchedule();
    if (!m_schedule.remove(identifiers))
        return;
    saveOrReport();
    armTimer();
}

void FreedesktopNotificationCenter::removeDeliveredNotifications(const QStringList& identifiers)
{
    takeReadSchedule();
    // Ones the last run left, not shown again yet, are only taken off.
    const auto withdrawn = std::stable_partition(
        m_leftByLastRun.begin(), m_leftByLastRun.end(), [&](const ShownNotification& left) {
            return !identifiers.contains(left.request.identifier);
        });
    if (withdrawn != m_leftByLastRun.end()) {
        for (auto it = withdrawn; it != m_leftByLastRun.end(); ++it)
            m_service->closeIfShownBy(it->server, it->notificationID);
        m_leftByLastRun.erase(withdrawn, m_leftByLastRun.end());
        saveOrReport();
    }
    for (const QString& identifier : identifiers) {
        const uint shownID = m_shownIds.value(identifier, 0);
        // One still on its way is closed as soon as its id arrives, unless that is the id
        // closed here (a replacement keeps the id of the notification it replaces).
        if (m_sending.contains(identifier)) {
            m_waiting.remove(identifier);
            m_closeOnArrival.insert(identifier, shownID);
        }
        if (shownID == 0)
            continue;
        forget(shownID);
        m_service->close(shownID);
    }
}

void FreedesktopNotificationCenter::removeAllDeliveredNotifications()
{
    takeReadSchedule();
    QStringList identifiers = m_shownIds.keys() + m_sending.values();
    for (const ShownNotification& left : std::as_const(m_leftByLastRun))
        identifiers << left.request.identifier;
    removeDeliveredNotifications(identifiers);
}

Result<void, NotificationError>
FreedesktopNotificationCenter::save(const NotificationSchedule& schedule)
{
    takeReadSchedule();
    NotificationScheduleDocument document{schedule.entries(), m_shown.values()};
    // The ones the last run left until they are shown again, so that a write before then
    // keeps them.
    document.shown << m_leftByLastRun;
    std::stable_sort(
        document.shown.begin(), document.shown.end(),
        [](const auto& a, const auto& b) { return a.notificationID < b.notificationID; });
    return NotificationScheduleFile::write(m_schedulePath, document);
}

void FreedesktopNotificationCenter::saveOrReport()
{
    if (auto saved = save(m_schedule); !saved.ok())
        emit scheduleWriteFailed(saved.error().message);
}

void FreedesktopNotificationCenter::armTimer()
{
    // The first look, armed when the read begins, fires what fell due before.
    if (!m_readingBegun)
        return;
    takeReadSchedule();
    m_nextFiring.reset();
    const QDateTime next = m_schedule.nextFireDate();
    if (!next.isValid())
        return;
    const qint64 wait = m_clock.now().msecsTo(next);
    m_nextFiring = std::make_unique<QObject>();
    m_timers.after(std::chrono::milliseconds(std::clamp<qint64>(wait, 0, longestWaitMs)),
                   m_nextFiring.get(), [this] { fireDue(); });
}

void FreedesktopNotificationCenter::fireDue()
{
    if (waitsForTheRead(&FreedesktopNotificationCenter::fireDue))
        return;
    takeReadSchedule();
    const QDateTime now = m_clock.now();
    const QList<ScheduledNotification> due = m_schedule.takeDue(now);
    if (!due.isEmpty())
        saveOrReport();
    armTimer();
    for (const ScheduledNotification& entry : due)
        if (!isStale(entry.fireDate, now))
            deliver(deliveredForm(entry, now));
}

void FreedesktopNotificationCenter::deliver(const NotificationRequest& request,
                                            const QDateTime& deliveredAt)
{
    // The service's id of a notification comes with its reply; until then a newer request
    // with the same identifier waits, so that it replaces the first instead of joining it.
    if (m_sending.contains(request.identifier)) {
        m_waiting.insert(request.identifier, request);
        return;
    }
    m_sending.insert(request.identifier);
    const uint replaces = m_shownIds.value(request.identifier, 0);
    const auto shown = shownForm(request, category(request.content.categoryIdentifier), replaces);
    // Delivered when it was sent, not when the service's answer came back: an answer that comes
    // late (a loaded machine, a busy bus) would make an old notification look recent to the
    // next start, which then shows it again.
    const QDateTime sentAt = deliveredAt.isValid() ? deliveredAt : m_clock.now();
    m_service->notify(
        shown, [this, request, sentAt, replaces](Result<uint, NotificationError> result) {
            m_sending.remove(request.identifier);
            const bool removedMeanwhile = m_closeOnArrival.contains(request.identifier);
            const uint closedMeanwhile = m_closeOnArrival.take(request.identifier);
            if (result.ok() && removedMeanwhile) {
                if (result.value() != closedMeanwhile)
                    m_service->close(result.value());
            } else if (result.ok()) {
                const uint id = result.value();
                if (const uint previous = m_shownIds.value(request.identifier, 0); previous != id)
                    m_shown.remove(previous);
                m_shown.insert(id, {request, sentAt, id, m_service->owner()});
                m_shownIds.insert(request.identifier, id);
                saveOrReport();
                if (replaces == 0)
                    emit delivered(request);
            } else {
                emit deliveryFailed(request, result.error().message);
            }
            if (m_waiting.contains(request.identifier))
                deliver(m_waiting.take(request.identifier));
        });
}

void FreedesktopNotificationCenter::onActionInvoked(uint id, const QString& actionKey)
{
    const auto found = m_shown.constFind(id);
    if (found == m_shown.constEnd())
        return;
    // An answered notification is done with: the closing that usually follows is no dismissal.
    const ShownNotification answered = *found;
    forget(id);
    respond(answered.request, actionKey, answered.deliveredAt);
}

void FreedesktopNotificationCenter::onNotificationClosed(uint id, uint reason)
{
    const auto found = m_shown.constFind(id);
    if (found == m_shown.constEnd())
        return;
    const ShownNotification closed = *found;
    forget(id);
    if (reason != FreedesktopNotificationService::closedByUser)
        return;
    const NotificationCategory* known = category(closed.request.content.categoryIdentifier);
    if (known && known->customDismissAction)
        respond(closed.request, QLatin1String(dismissActionIdentifier), closed.deliveredAt);
}

void FreedesktopNotificationCenter::forget(uint id)
{
    const auto found = m_shown.constFind(id);
    if (found == m_shown.constEnd())
        return;
    m_shownIds.remove(found->request.identifier);
    m_shown.erase(found);
    saveOrReport();
}

} // namespace Platform

#include "moc_FreedesktopNotificationCenter.cpp"
