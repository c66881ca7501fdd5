// The window's save of a meeting drawn on a timeline into a calendar. No calendar here accepts
// writes yet: no Google or Microsoft account is connected and Apple Calendar does not exist on
// this system, so every draft is refused before anything is sent, with the reason, and a
// local-account reset refuses first. A retry of an attempt that may already have reached a
// calendar is never told that nothing was sent: it gets the inconclusive text instead.
#pragma once

#include "Timeline/Creation/TimelineMeetingDraft.h"
#include "Timeline/Creation/TimelineMeetingSaveResult.h"

#include <QFuture>

class TimelineMeetingActions {
public:
    static inline const QString resetMessage =
        QStringLiteral("A reunião não foi enviada porque os dados locais estão sendo excluídos.");
    static inline const QString notWritableMessage =
        QStringLiteral("Nada foi salvo nem enviado: o calendário de destino não permite escrita.");
    static inline const QString appleCalendarNotConnectedMessage =
        QStringLiteral("Conecte o Calendário Apple com acesso completo antes de salvar.");
    static inline const QString pinnedAppleCalendarPrefix = QStringLiteral("apple-calendar:");

    // Never fails; every refusal is a result.
    QFuture<TimelineMeetingSaveResult> saveTimelineMeeting(const TimelineMeetingDraft& draft) const;
    // The same save for an attempt sent before, whose event may exist already.
    QFuture<TimelineMeetingSaveResult>
    retryTimelineMeeting(const TimelineMeetingDraft& draft) const;
};
