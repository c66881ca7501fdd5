// The Today timeline presentation of the task list: the day column (its header with the day's
// progress, the all-day row and the scrolling day ruler, first scrolled to 07:00), a divider
// and the tray of tasks without a time. The board's logic lives in TodayTimelineBoard.
#pragma once

#include "DesignSystem/Tokens/ColorScheme.h"
#include "Model/Tasks/TaskCardAppearance.h"
#include "Tasks/TodayTimeline/TodayTimelineBoard.h"

#include <QPointer>
#include <QWidget>

class QLabel;
namespace DesignSystem {
class AppIconButton;
}
class QScrollArea;
class QMessageBox;
class TimelineCreationPopover;
class TimelineCreationSession;
class TimelineMeetingSubmissionCoordinator;
class TodayTimelineRuler;
class TodayTimelineTray;
namespace Platform {
class Timers;
}
namespace DesignSystem {
class AppToast;
}

class TodayTimelineView : public QWidget {
    Q_OBJECT
public:
    static inline const QString allDayPlaceholder =
        QStringLiteral("Sem compromissos de dia inteiro");

    // `host` is the board's: its routines, its writes and the creation popover's inputs;
    // `clock` is the board's and the creation popover's.
    TodayTimelineView(Platform::UserDefaults& defaults, TodayTimelineHost& host,
                      const Platform::Clock& clock, QWidget* parent = nullptr);

    TodayTimelineBoard& board() const { return *m_board; }
    TodayTimelineRuler* ruler() const { return m_ruler; }
    TodayTimelineTray* tray() const { return m_tray; }
    QScrollArea* scrollArea() const { return m_scroll; }
    // The page around the day column and the tray, which scrolls sideways when narrow.
    QScrollArea* pageScrollArea() const { return m_page; }

    // The board's tasks: the open ones go on the ruler or in the tray; all count in the header.
    void setTasks(const QList<IssueTask*>& tasks);
    void setSelectedTask(IssueTask* task);
    void setAppearance(const TaskCardAppearance& appearance);
    void setTimerTask(const IssueTask* task);
    // Where the ruler first scrolls: the current time a third of the way down the view.
    double initialScrollY() const;
    // Where the first scroll waits its moment after the view is first shown; Qt's timers unless
    // a test hands its own.
    void useTimers(Platform::Timers& timers) { m_timers = &timers; }
    // Leads down to the cards of tasks planned for an earlier day while none is in view.
    DesignSystem::AppIconButton* overdueButton() const { return m_overdue; }
    // The popover open on the dragged block, if any.
    TimelineCreationPopover* creationPopover() const;
    // The question whether to discard a block whose popover closed unsaved, while it is open.
    QMessageBox* discardConfirmation() const;

signals:
    void selectionRequested(IssueTask* task);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // What a change of the board may have changed around the ruler; each part is redone only
    // when what it shows changed.
    void refreshChrome();
    // The header's count of done tasks among all of the board's.
    void refreshProgress();
    // The labels' colours, which follow the scheme.
    void refreshTints();
    void refreshTray();
    void refreshAllDay();
    void refreshOverdue();

    // What the tray shows; `tasksGiven` counts the task lists given, whose tasks may have
    // changed in place.
    struct TrayInputs {
        QList<IssueTask*> tasks;
        IssueTask* selected = nullptr;
        const IssueTask* timerTask = nullptr;
        TaskCardAppearance appearance;
        QTimeZone zone;
        quint64 tasksGiven = 0;
        bool operator==(const TrayInputs&) const = default;
    };
    // What the all-day row and the coverage warning show, in the scheme they were made for.
    struct AllDayInputs {
        QStringList titles;
        std::optional<QString> coverageWarning;
        DesignSystem::ColorScheme scheme = DesignSystem::ColorScheme::light;
        bool operator==(const AllDayInputs&) const = default;
    };

    const Platform::Clock& m_clock;
    Platform::Timers* m_timers;
    TodayTimelineBoard* m_board;
    QList<IssueTask*> m_allTasks;
    const IssueTask* m_timerTask = nullptr;
    TaskCardAppearance m_appearance;
    QLabel* m_dayCount;
    QLabel* m_dayCompletion;
    QLabel* m_trayCount;
    QWidget* m_dayColumn;
    QScrollArea* m_page;
    QScrollArea* m_scroll;
    TodayTimelineRuler* m_ruler;
    TodayTimelineTray* m_tray;
    QLabel* m_message;
    QLabel* m_coverage;
    DesignSystem::AppIconButton* m_overdue;
    QLabel* m_allDayEmpty;
    QWidget* m_allDayChips;
    bool m_didFirstScroll = false;
    quint64 m_tasksGiven = 0;
    std::optional<TrayInputs> m_trayShown;
    std::optional<AllDayInputs> m_allDayShown;
    std::optional<DesignSystem::ColorScheme> m_tintedScheme;
    TimelineCreationSession* m_creation = nullptr;
};
