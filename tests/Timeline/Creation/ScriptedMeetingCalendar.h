// A calendar for the meeting coordinator's tests: it keeps its events in a file (so that a
// killed process leaves them behind, as a remote calendar would), finds an event again by its
// attempt id instead of making a second, checks that the attempt's record is on disk whenever
// it is asked to write, and answers as its script says.
#pragma once

#include "FileContents.h"
#include "Timeline/Creation/TimelineMeetingCalendarWriter.h"
#include "Timeline/Creation/TimelineMeetingSaveFailurePolicy.h"
#include "Timeline/Creation/TimelineMeetingSubmissionCoordinator.h"

#include <QFile>
#include <QPromise>

#include <deque>
#include <memory>
#include <vector>

class ScriptedMeetingCalendar : public TimelineMeetingCalendarWriter {
public:
    enum class Answer {
        // The event is made (or found again) and confirmed.
        created,
        // Refused before anything was sent.
        refused,
        // The event is made but the answer is lost on the way back.
        answerLost,
        // The event is made and no answer ever comes.
        noAnswer,
    };

    ScriptedMeetingCalendar(QString recordPath, QString eventsPath)
        : m_recordPath(std::move(recordPath)), m_eventsPath(std::move(eventsPath))
    {
    }

    std::deque<Answer> script;
    int calls = 0;
    bool recordOnDiskAtEveryCall = true;
    std::function<void()> onCalled;

    int eventCount(const QUuid& attempt) const
    {
        return int(TestSupport::contentsOf(m_eventsPath).split('\n').count(attemptKey(attempt)));
    }

    QFuture<std::optional<TimelineMeetingWriteError>>
    createMeeting(const TimelineMeetingDraft& draft) override
    {
        ++calls;
        recordOnDiskAtEveryCall = recordOnDiskAtEveryCall && QFile::exists(m_recordPath);
        const Answer answer = script.empty() ? Answer::created : script.front();
        if (!script.empty())
            script.pop_front();
        if (answer != Answer::refused && eventCount(draft.creationAttemptID) == 0)
            appendEvent(draft.creationAttemptID);
        if (onCalled)
            onCalled();
        switch (answer) {
        case Answer::created:
            return QtFuture::makeReadyFuture(std::optional<TimelineMeetingWriteError>());
        case Answer::refused:
            return QtFuture::makeReadyFuture(std::optional(
                TimelineMeetingWriteError{TimelineMeetingWriteError::Kind::other,
                                          QStringLiteral("Falha de rede: conexão recusada.")}));
        case Answer::answerLost:
            return QtFuture::makeReadyFuture(std::optional(TimelineMeetingWriteError{
                TimelineMeetingWriteError::Kind::cancelled, QStringLiteral("cancelado")}));
        case Answer::noAnswer:
            break;
        }
        auto& promise = m_unanswered.emplace_back(
            std::make_unique<QPromise<std::optional<TimelineMeetingWriteError>>>());
        promise->start();
        return promise->future();
    }

    // The host's save action over this calendar, classifying failures as the window does.
    TimelineMeetingSaveAction saveAction()
    {
        return [this](const TimelineMeetingDraft& draft) {
            const bool pinned = usesPinnedSystemCalendar(draft);
            return createMeeting(draft).then(
                [pinned](const std::optional<TimelineMeetingWriteError>& error) {
                    return error ? TimelineMeetingSaveFailurePolicy::result(*error, pinned)
                                 : TimelineMeetingSaveResult::saved();
                });
        };
    }

private:
    static QByteArray attemptKey(const QUuid& attempt) { return attempt.toByteArray(); }

    void appendEvent(const QUuid& attempt)
    {
        QFile file(m_eventsPath);
        if (file.open(QIODevice::Append))
            file.write(attemptKey(attempt) + '\n');
    }

    QString m_recordPath;
    QString m_eventsPath;
    std::vector<std::unique_ptr<QPromise<std::optional<TimelineMeetingWriteError>>>> m_unanswered;
};
