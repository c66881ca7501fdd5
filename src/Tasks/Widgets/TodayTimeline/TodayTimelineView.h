// The Today timeline presentation of the task list: the day column (its header with the day's
// progress, the all-day row and the scrolling day ruler, first scrolled to 07:00), a divider
// and the tray of tasks without a time. The board's logic lives in TodayTimelineBoard.
#pragma once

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
    // Where the ruler first scrolls: 07:00 of the window's day less the inset above it.
    double initialScrollY() const;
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
    void refreshChrome();
    void refreshAllDay();
    void refreshOverdue();

    const Platform::Clock& m_clock;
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
    bool m_didScrollToSeven = false;
    TimelineCreationSession* m_creation = nullptr;
};
