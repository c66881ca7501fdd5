// The window's save of a meeting drawn on a timeline into a calendar, and its move of a
// meeting shown there. A draft is written only to a pinned desktop calendar, when the desktop
// calendar is there, or to a destination the connected calendars offer as writable, through that
// destination's writer; every other is refused before anything is sent, with the reason, and a
// local-account reset refuses first and voids any answer that comes after it. A retry of an attempt
// that may already have reached a calendar is never told that nothing was sent: it gets the
// inconclusive text instead.
#pragma once

#include "Timeline/Creation/TimelineMeetingDraft.h"
#include "Timeline/Creation/TimelineMeetingSaveResult.h"
#include "Timeline/TimelineInterval.h"
#include "Timeline/TimelineMarker.h"

#include <QFuture>

#include <functional>

class TimelineMeetingCalendarWriter;
class TimelineMeetingCalendars;
struct TimelineMeetingDestination;

class TimelineMeetingActions {
public:
    static inline const QString resetMessage =
        QStringLiteral("A reunião não foi enviada porque os dados locais estão sendo excluídos.");
    static inline const QString notWritableMessage =
        QStringLiteral("Nada foi salvo nem enviado: o calendário de destino não permite escrita.");
    static inline const QString systemCalendarNotConnectedMessage =
        QStringLiteral("Conecte o Calendário do sistema com acesso completo antes de salvar.");
    static inline const QString googleAccountMissingMessage =
        QStringLiteral("A conta Google de destino não foi identificada.");
    static inline const QString microsoftAccountMissingMessage =
        QStringLiteral("A conta Microsoft de destino não foi identificada.");
    static inline const QString movedMessage = QStringLiteral("Horário do compromisso atualizado.");

    // Where the window shows what a move did.
    struct Reports {
        std::function<void(const QString&)> error;
        std::function<void(const QString&)> info;
    };

    // Without calendars no destination is offered and no meeting moves.
    explicit TimelineMeetingActions(TimelineMeetingCalendars* calendars = nullptr,
                                    Reports reports = {});

    // The calendars a meeting can be created in now.
    QList<TimelineMeetingDestination> destinations() const;
    // Never fails; every refusal is a result.
    QFuture<TimelineMeetingSaveResult> saveTimelineMeeting(const TimelineMeetingDraft& draft) const;
    // The same save for an attempt sent before, whose event may exist already.
    QFuture<TimelineMeetingSaveResult>
    retryTimelineMeeting(const TimelineMeetingDraft& draft) const;
    // Moves a Google or Microsoft meeting in its calendar; true once the calendar took it. A
    // failure other than a cancellation is reported, a success too.
    QFuture<bool> moveTimelineMeeting(const TimelineMarker& marker,
                                      const TimelineInterval& interval) const;

private:
    static QFuture<TimelineMeetingSaveResult> write(TimelineMeetingCalendarWriter& writer,
                                                    const TimelineMeetingDraft& draft,
                                                    bool usesPinnedSystemCalendar);

    TimelineMeetingCalendars* m_calendars;
    Reports m_reports;
};
