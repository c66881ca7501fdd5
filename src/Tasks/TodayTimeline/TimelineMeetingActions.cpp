/*
 * Routes a meeting draft to a calendar writer, or a move to the connected calendars, and turns the
 * answer into a result or a report. Refusals come back as futures that are already finished, so
 * callers handle them like real answers. Both paths take a snapshot of the local account before
 * sending and compare it when the answer arrives. A success that still belongs to the same account
 * posts the notification that a calendar was changed.
 */
#include "Tasks/TodayTimeline/TimelineMeetingActions.h"

#include "Model/Account/LocalAccountLifecycle.h"
#include "Platform/Core/NotificationCenter.h"
#include "Timeline/Creation/TimelineMeetingCalendars.h"
#include "Timeline/Creation/TimelineMeetingSaveFailurePolicy.h"

namespace {

QFuture<TimelineMeetingSaveResult> unavailable(const QString& message)
{
    return QtFuture::makeReadyFuture(TimelineMeetingSaveResult::unavailable(message));
}

void report(const std::function<void(const QString&)>& to, const QString& message)
{
    // Reports is empty by default, and calling an empty std::function throws.
    if (to)
        to(message);
}

} // namespace

TimelineMeetingActions::TimelineMeetingActions(TimelineMeetingCalendars* calendars, Reports reports)
    : m_calendars(calendars), m_reports(std::move(reports))
{
}

QList<TimelineMeetingDestination> TimelineMeetingActions::destinations() const
{
    if (!m_calendars || LocalAccountLifecycle::isResetting())
        return {};
    return m_calendars->destinations();
}

QFuture<TimelineMeetingSaveResult>
TimelineMeetingActions::saveTimelineMeeting(const TimelineMeetingDraft& draft) const
{
    if (LocalAccountLifecycle::isResetting())
        return unavailable(resetMessage);
    // A pinned desktop calendar is written to whatever the destinations list.
    if (TimelineMeetingDestinationCatalog::isPinnedSystemCalendar(draft.destinationID)) {
        // The destination is put together here from the draft's id alone, because a pinned
        // calendar need not appear in `destinations()`. Having no calendars and getting no writer
        // end in the same refusal.
        std::unique_ptr<TimelineMeetingCalendarWriter> desktopWriter;
        if (m_calendars)
            desktopWriter = m_calendars->writer({draft.destinationID,
                                                 TimelineMeetingDestinationProvider::systemCalendar,
                                                 {},
                                                 {},
                                                 TimelineMeetingDestinationAccess::writable});
        if (!desktopWriter)
            return unavailable(systemCalendarNotConnectedMessage);
        return write(*desktopWriter, draft, true);
    }
    // Looks the id up in the current list instead of relying on the draft, so a calendar that was
    // disconnected or became read-only while the user was typing is refused.
    const auto destination =
        TimelineMeetingDestinationCatalog::destination(draft.destinationID, destinations());
    if (!m_calendars || !destination ||
        destination->access != TimelineMeetingDestinationAccess::writable)
        return unavailable(notWritableMessage);
    // An account made only of spaces counts as missing. The message depends on the provider:
    // anything other than Google gets the Microsoft text.
    if (!destination->account || destination->account->trimmed().isEmpty())
        return unavailable(destination->provider == TimelineMeetingDestinationProvider::google
                               ? googleAccountMissingMessage
                               : microsoftAccountMissingMessage);
    const std::unique_ptr<TimelineMeetingCalendarWriter> writer = m_calendars->writer(*destination);
    if (!writer)
        return unavailable(notWritableMessage);
    return write(*writer, draft, false);
}

QFuture<TimelineMeetingSaveResult>
TimelineMeetingActions::write(TimelineMeetingCalendarWriter& writer,
                              const TimelineMeetingDraft& draft, bool usesPinnedSystemCalendar)
{
    // Must be taken before createMeeting, or a reset that happens during the request would go
    // unnoticed.
    const LocalAccountLifecycle::Snapshot local = LocalAccountLifecycle::snapshot();
    return writer.createMeeting(draft).then(
        QtFuture::Launch::Sync,
        [local, usesPinnedSystemCalendar](const std::optional<TimelineMeetingWriteError>& error) {
            // Comes before the error test, so after a reset neither the success nor the failure of
            // the old attempt gets through, and nothing is posted.
            if (!LocalAccountLifecycle::isCurrent(local))
                return TimelineMeetingSaveResult::unavailable(resetMessage);
            if (error)
                return TimelineMeetingSaveFailurePolicy::result(*error, usesPinnedSystemCalendar);
            Platform::NotificationCenter::defaultCenter().post(
                TimelineMeetingCalendars::didSaveNotification);
            return TimelineMeetingSaveResult::saved();
        });
}

QFuture<TimelineMeetingSaveResult>
TimelineMeetingActions::retryTimelineMeeting(const TimelineMeetingDraft& draft) const
{
    return saveTimelineMeeting(draft).then([](const TimelineMeetingSaveResult& result) {
        // Only this refusal is replaced, because its text says that nothing was sent. The calendar
        // may have become read-only after the first attempt had already reached it; other results
        // pass through unchanged.
        if (result == TimelineMeetingSaveResult::unavailable(notWritableMessage))
            return TimelineMeetingSaveResult::unavailable(
                TimelineMeetingSaveFailurePolicy::inconclusiveMessage);
        return result;
    });
}

QFuture<bool> TimelineMeetingActions::moveTimelineMeeting(const TimelineMarker& marker,
                                                          const TimelineInterval& interval) const
{
    if (LocalAccountLifecycle::isResetting())
        return QtFuture::makeReadyFuture(false);
    if (!m_calendars) {
        report(m_reports.error, TimelineMeetingCalendars::unknownOriginMessage);
        return QtFuture::makeReadyFuture(false);
    }
    const LocalAccountLifecycle::Snapshot local = LocalAccountLifecycle::snapshot();
    // The continuation holds its own copies of the reports and the snapshot and does not use
    // `this`, so it can run after this object is gone.
    return m_calendars->reschedule(marker, interval)
        .then(QtFuture::Launch::Sync,
              [reports = m_reports, local](const std::optional<TimelineMeetingWriteError>& error) {
                  // The error is examined before the snapshot here, unlike in `write`: a failure
                  // is reported even after a reset, while a success that arrives after one gives
                  // false with no message or notification.
                  if (error) {
                      if (error->kind != TimelineMeetingWriteError::Kind::cancelled)
                          report(reports.error, error->description);
                      return false;
                  }
                  if (!LocalAccountLifecycle::isCurrent(local))
                      return false;
                  Platform::NotificationCenter::defaultCenter().post(
                      TimelineMeetingCalendars::didSaveNotification);
                  report(reports.info, movedMessage);
                  return true;
              });
}
