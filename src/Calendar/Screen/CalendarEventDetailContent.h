// What the detail pane of one calendar event shows: the header, the labelled rows, which links
// it offers and whether opening the event is held back while the process runs isolated. The
// pane reads nothing from the store; links leave only through the meeting link policy.
#pragma once

#include "Timeline/CalendarEventSummary.h"

#include <QList>
#include <QTimeZone>
#include <QUrl>

struct CalendarEventDetailContent {
    struct Row {
        QString label;
        QString value;
        bool operator==(const Row&) const = default;
    };

    static inline const QString isolatedLinkReason =
        QStringLiteral("Links externos ficam isolados durante a automação.");

    // "Sem horário"; the medium day and " · dia inteiro"; or the day, " · " and the start time,
    // with "-" and the end time when there is an end (the end's day is never shown).
    static QString scheduleText(const CalendarEventSummary& event, const QTimeZone& zone);

    CalendarEventDetailContent(const CalendarEventSummary& event, const QTimeZone& zone,
                               bool isIsolated);

    QString title() const;
    bool isStruckThrough() const;
    // "Dia inteiro" or "Convite de calendário".
    QString caption() const;
    // "Quando" always, "Calendário" and "Local" only when not empty.
    QList<Row> rows() const;
    // A rejected link still counts: the box then shows without its button.
    bool hasLinks() const;
    std::optional<QUrl> joinURL() const;
    std::optional<QUrl> eventURL() const;
    bool offersNotes() const { return hasMeetingNotes(m_event); }
    // A Google event with a notes document or a Meet call: it has meeting notes to read.
    static bool hasMeetingNotes(const CalendarEventSummary& event);
    bool isOpenEventDisabled() const { return m_isIsolated; }

    const CalendarEventSummary& event() const { return m_event; }

private:
    CalendarEventSummary m_event;
    QTimeZone m_zone;
    bool m_isIsolated;
};

// The pt_BR medium day, as "17 de dez. de 2026".
QString calendarMediumDay(const QDateTime& moment, const QTimeZone& zone);
