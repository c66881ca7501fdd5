// The task list's kanban board: the board surface in a scroll area, the buttons that scroll it
// a column at a time while there is more to see on that side, and the toast of a refused drop.
// It scrolls to the selected task's column whenever the selection or that task's status
// changes, with the desktop's reduce-motion choice deciding whether scrolling animates. Its
// drops are written through the host's board writer; a status chosen on a card is an intent.
#pragma once

#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCardAppearance.h"
#include "Tasks/Board/TaskBoardLayout.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>
#include <optional>

class QPropertyAnimation;
class QScrollArea;
class TaskBoardCanvas;
class TaskBoardWriter;
class BoardMotionPreference;
namespace Platform {
class Clock;
}
namespace DesignSystem {
class ToastHost;
class ToastMessage;
} // namespace DesignSystem

class BoardScrollButton : public QAbstractButton {
public:
    static constexpr int buttonWidth = 34;
    // "chevron.left" sits on the leading edge, "chevron.right" on the trailing one.
    BoardScrollButton(const QString& symbol, const QString& label, QWidget* parent);
    const QString& symbol() const { return m_symbol; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
};

class TaskBoardView : public QWidget {
    Q_OBJECT
public:
    static inline const QString previousColumnLabel = QStringLiteral("Coluna anterior");
    static inline const QString nextColumnLabel = QStringLiteral("Próxima coluna");
    static constexpr int scrollAnimationMs = 500;

    // `clock` is what the cards' deadline chips read.
    TaskBoardView(TaskBoardWriter& writer, const Platform::Clock& clock, QWidget* parent = nullptr);
    ~TaskBoardView() override;

    void setTasks(const QList<IssueTask*>& tasks);
    void setSelectedTask(const IssueTask* task);
    void setAppearance(const TaskCardAppearance& appearance);
    void setTagColorNames(const QHash<QString, QString>& names);
    void setTimerTask(const IssueTask* task);
    void setReducesMotion(bool reduces);
    bool reducesMotion() const { return m_reducesMotion; }

    TaskBoardCanvas* canvas() const { return m_canvas; }
    QScrollArea* scrollArea() const { return m_scroll; }
    BoardScrollButton* previousButton() const { return m_previous; }
    BoardScrollButton* nextButton() const { return m_next; }
    DesignSystem::ToastMessage* dropMessage() const { return m_dropMessage; }
    DesignSystem::ToastHost* toastHost() const { return m_toast; }
    const BoardHorizontalEdges& horizontalEdges() const { return m_edges; }

    // Moves the visible column by `delta` and centres it.
    void scrollBoard(int delta);
    // Centres the column of `status`.
    void scrollToColumn(ExecutionStatus status);

signals:
    void selectionRequested(IssueTask* task);
    // A status chosen in a card's menu.
    void statusChosen(IssueTask* task, ExecutionStatus status);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitCanvas();
    void updateEdges();
    void scrollToColumnIndex(int index);
    void followSelection();

    TaskBoardCanvas* m_canvas;
    QScrollArea* m_scroll;
    BoardScrollButton* m_previous;
    BoardScrollButton* m_next;
    DesignSystem::ToastMessage* m_dropMessage;
    DesignSystem::ToastHost* m_toast;
    QPropertyAnimation* m_scrollAnimation;
    BoardMotionPreference* m_motion;
    bool m_reducesMotion = false;
    BoardHorizontalEdges m_edges;
    std::optional<int> m_visibleColumn;
    const IssueTask* m_selected = nullptr;
    std::optional<ExecutionStatus> m_selectedStatus;
};
