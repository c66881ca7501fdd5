/*
 * Keeps a copy of the response archive together with the moment it was read, and derives the
 * period's records, counts and texts from that pair. Until the next reload the getters answer for
 * that moment, and choosing another period only filters the same copy again. A correction starts
 * with beginCorrection and ends with cancelCorrection or a successful applyCorrection, which
 * writes through the store and then reloads. The changed() signal carries no details, so listeners
 * read again what they show.
 */
#include "Routines/RoutineHistoryModel.h"

#include "Model/Routines/RoutineResponseStore.h"
#include "Platform/Core/Clock.h"
#include "Routines/RoutineHistoryPresentation.h"

#include <algorithm>

// Reads the clock but not the stored archive, so the history has nothing to show until reload()
// runs. The defaults and the clock are held by reference and must outlive the model.
RoutineHistoryModel::RoutineHistoryModel(Platform::UserDefaults& defaults,
                                         const Platform::Clock& clock, TaskCalendar calendar,
                                         QObject* parent)
    : QObject(parent), m_defaults(defaults), m_clock(clock), m_calendar(std::move(calendar)),
      m_now(clock.now())
{
}

void RoutineHistoryModel::reload()
{
    m_now = m_clock.now();
    {
        // The lock covers both the read and the save; without it, a response stored in between
        // would be overwritten by this older copy. The block ends before changed() is emitted, so
        // listeners do not run while the lock is held.
        const std::lock_guard lock(RoutineResponseStore::storageLock());
        const RoutineResponseArchive stored = RoutineResponseStore::archiveUnlocked(m_defaults);
        // The copy as read stays untouched so that the records can be compared after closing the
        // unanswered ones.
        m_archive = stored;
        m_archive.finalizeUnanswered(m_now, m_calendar);
        if (m_archive.records != stored.records)
            RoutineResponseStore::saveUnlocked(m_archive, m_defaults);
    }
    emit changed();
}

void RoutineHistoryModel::setPeriod(RoutineHistoryPeriod period)
{
    if (m_period == period)
        return;
    m_period = period;
    emit changed();
}

QList<RoutineNotificationRecord> RoutineHistoryModel::records() const
{
    return RoutineHistoryPresentation::visibleRecords(
        m_archive, startDate(m_period, m_now, m_calendar), m_now);
}

RoutineResponseSummary RoutineHistoryModel::summary() const
{
    // Starts where records() starts but passes an end one second after m_now; the filter behind
    // records() includes its end and is given m_now itself.
    return m_archive.summary(startDate(m_period, m_now, m_calendar), m_now.addSecs(1));
}

QList<RoutineHistoryModel::DayGroup> RoutineHistoryModel::groupedRecords() const
{
    QList<DayGroup> groups;
    for (const RoutineNotificationRecord& record : records()) {
        // The day comes from the original time, so an occurrence snoozed past midnight stays under
        // the day it was first announced.
        const TaskScheduleDay day = m_calendar.day(record.originalScheduledAt);
        const QDate date(int(day.year()), int(day.month()), int(day.day()));
        // Records arrive newest first and are appended in that order, so each group is newest
        // first too. Today 20:00, today 07:00 and yesterday 21:00 give two groups, with 20:00
        // leading today's.
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const DayGroup& existing) { return existing.day == date; });
        if (group == groups.end())
            groups.append({date, {record}});
        else
            group->records.append(record);
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const DayGroup& a, const DayGroup& b) { return a.day > b.day; });
    return groups;
}

qint64 RoutineHistoryModel::deviationCount() const
{
    const RoutineResponseSummary counts = summary();
    return counts.ignoredCount + counts.snoozeCount;
}

bool RoutineHistoryModel::correctedToday() const
{
    // Today is the date of m_now, set at the last reload, whereas applyCorrection gives the store
    // a fresh clock reading.
    return std::any_of(m_archive.records.cbegin(), m_archive.records.cend(), [&](const auto& r) {
        return r.correctedAt && m_calendar.isSameDay(*r.correctedAt, m_now);
    });
}

bool RoutineHistoryModel::canCorrect(const RoutineNotificationRecord& record) const
{
    return record.state != RoutineResponseState::pending && !record.correctedAt &&
           !correctedToday();
}

QString RoutineHistoryModel::correctionHelp(const RoutineNotificationRecord& record) const
{
    // These checks mirror canCorrect and must change with it: the last text appears exactly when a
    // correction is allowed. Their order picks the closest reason, so a record corrected today is
    // reported as already corrected and not as blocked by the daily limit.
    if (record.state == RoutineResponseState::pending)
        return QStringLiteral("Aguardando uma resposta antes de permitir correção");
    if (record.correctedAt)
        return QStringLiteral("Esta ocorrência já foi corrigida");
    if (correctedToday())
        return QStringLiteral("A correção única de hoje já foi usada");
    return QStringLiteral("Corrigir o resultado ou a hora real desta ocorrência");
}

QString RoutineHistoryModel::correctionBanner() const
{
    return correctedToday()
               ? QStringLiteral("A correção única de hoje já foi usada.")
               : QStringLiteral(
                     "Você ainda pode corrigir uma ocorrência hoje, entre todas as rotinas.");
}

QString RoutineHistoryModel::deviationFooter() const
{
    return QStringLiteral("Desvios no período: ") + QString::number(deviationCount()) +
           QStringLiteral(" — cada adiamento e cada ausência de resposta contam uma vez.");
}

void RoutineHistoryModel::beginCorrection(const RoutineNotificationRecord& record)
{
    if (!canCorrect(record))
        return;
    // Holds a copy, so the open correction survives a reload that replaces the archive's records.
    m_recordToCorrect = record;
    emit changed();
}

void RoutineHistoryModel::cancelCorrection()
{
    m_recordToCorrect.reset();
    emit changed();
}

RoutineCorrectionResult RoutineHistoryModel::applyCorrection(const RoutineCorrectionTarget& target)
{
    // Without an open correction nothing is written, and neither feedback nor a signal follows.
    if (!m_recordToCorrect)
        return RoutineCorrectionResult::occurrenceNotFound;
    const RoutineCorrectionResult result = RoutineResponseStore::correct(
        m_recordToCorrect->occurrenceID, target, m_clock.now(), m_calendar, m_defaults);
    switch (result) {
    case RoutineCorrectionResult::corrected:
        // Cleared before reload() so that its changed() announces the closed correction and the
        // fresh records together; returning here avoids a second signal.
        m_recordToCorrect.reset();
        reload();
        return result;
    case RoutineCorrectionResult::occurrenceNotFound:
        m_feedback = QStringLiteral("A ocorrência não está mais disponível.");
        break;
    case RoutineCorrectionResult::alreadyCorrected:
        m_feedback = QStringLiteral("Esta ocorrência já foi corrigida.");
        break;
    case RoutineCorrectionResult::dailyLimitReached:
        m_feedback = QStringLiteral("A correção única de hoje já foi usada.");
        break;
    }
    emit changed();
    return result;
}

void RoutineHistoryModel::clearFeedback()
{
    if (!m_feedback)
        return;
    m_feedback.reset();
    emit changed();
}

#include "moc_RoutineHistoryModel.cpp"
