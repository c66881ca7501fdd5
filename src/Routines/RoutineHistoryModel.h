// The routine history sheet: the recorded occurrences of the chosen period as of the last
// reload, their counts, the deviations, and the one correction a day across all routines.
// A reload closes the unanswered occurrences of earlier days (stored only when that changed
// something, under the archive's lock from read to write); a correction is decided by the
// stored archive, not by this copy, so one made elsewhere since is respected. Main thread.
#pragma once

#include "Model/Routines/RoutineCorrectionTarget.h"
#include "Model/Routines/RoutineResponseArchive.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Routines/RoutineHistoryPeriod.h"

#include <QObject>
#include <optional>

namespace Platform {
class Clock;
}

class RoutineHistoryModel : public QObject {
    Q_OBJECT
public:
    static inline const QString title = QStringLiteral("Histórico das rotinas");
    static inline const QString subtitle = QStringLiteral(
        "A hora real do Feito revela o atraso; Adiar e não responder contam como desvios.");
    static inline const QString failureTitle = QStringLiteral("Não foi possível corrigir");

    struct DayGroup {
        QDate day;
        QList<RoutineNotificationRecord> records;
    };

    RoutineHistoryModel(Platform::UserDefaults& defaults, const Platform::Clock& clock,
                        TaskCalendar calendar = TaskCalendar::current(), QObject* parent = nullptr);

    void reload();

    RoutineHistoryPeriod period() const { return m_period; }
    void setPeriod(RoutineHistoryPeriod period);
    const QDateTime& now() const { return m_now; }
    const RoutineResponseArchive& archive() const { return m_archive; }

    QList<RoutineNotificationRecord> records() const;
    RoutineResponseSummary summary() const;
    QList<DayGroup> groupedRecords() const;
    qint64 deviationCount() const;

    // Whether any occurrence of the whole archive was corrected on today's date.
    bool correctedToday() const;
    bool canCorrect(const RoutineNotificationRecord& record) const;
    QString correctionHelp(const RoutineNotificationRecord& record) const;
    // "Você ainda pode corrigir…" or "A correção única de hoje já foi usada."
    QString correctionBanner() const;
    QString deviationFooter() const;

    const std::optional<RoutineNotificationRecord>& recordToCorrect() const
    {
        return m_recordToCorrect;
    }
    void beginCorrection(const RoutineNotificationRecord& record);
    void cancelCorrection();
    // Applies it to the stored archive: on success reloads and closes the correction; otherwise
    // the failure's text becomes `feedback` and the correction stays open.
    RoutineCorrectionResult applyCorrection(const RoutineCorrectionTarget& target);
    const std::optional<QString>& feedback() const { return m_feedback; }
    void clearFeedback();

signals:
    void changed();

private:
    Platform::UserDefaults& m_defaults;
    const Platform::Clock& m_clock;
    TaskCalendar m_calendar;
    RoutineResponseArchive m_archive;
    RoutineHistoryPeriod m_period = RoutineHistoryPeriod::today;
    QDateTime m_now;
    std::optional<RoutineNotificationRecord> m_recordToCorrect;
    std::optional<QString> m_feedback;
};
