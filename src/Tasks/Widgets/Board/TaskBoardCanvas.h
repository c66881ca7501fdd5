// The kanban board itself: one custom-painted surface whose coordinates are the board's
// ("board" space). It lays out the four status columns with their headers and cards, records
// each card's and column's frame, follows the pointer for hover, taps and drags (a press that
// moves 6 points is a drag), draws the floating card and the insertion marker, and opens a
// card's status menu. A drop is written through the host's board writer, and a refused one is
// reported through `dropRefused`; a status chosen in a card's menu leaves as `statusChosen`.
// The keyboard walks the cards with the arrows, Home and End (`TaskBoardKeyboard`); Return,
// Enter or Space opens the card it stands on, and the menu key its status menu.
#pragma once

#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCardAppearance.h"
#include "Tasks/Board/ExecutionStatusMenu.h"
#include "Tasks/Board/TaskBoardCardContent.h"
#include "Tasks/Board/TaskBoardColumns.h"
#include "Tasks/Board/TaskBoardDragGesture.h"
#include "Tasks/Board/TaskBoardLayout.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class ExecutionStatusPopover;
class TaskBoardWriter;
namespace Platform {
class Clock;
}
namespace DesignSystem {
class AnimatedValue;
class DelayedTooltip;
} // namespace DesignSystem

class TaskBoardCanvas : public QWidget {
    Q_OBJECT
public:
    // `clock` is what the cards' deadline chips read.
    TaskBoardCanvas(TaskBoardWriter& writer, const Platform::Clock& clock,
                    QWidget* parent = nullptr);
    ~TaskBoardCanvas() override;

    void setTasks(const QList<IssueTask*>& tasks);
    void setSelectedTask(const IssueTask* task);
    void setAppearance(const TaskCardAppearance& appearance);
    void setTagColorNames(const QHash<QString, QString>& names);
    void setTimerTask(const IssueTask* task);
    // The room the scroll area offers; the board is at least that large.
    void setAvailableSize(const QSize& size);
    QSize availableSize() const { return m_available; }
    // Without motion the floating card disappears at once instead of fading.
    void setReducesMotion(bool reduces) { m_reducesMotion = reduces; }

    const TaskBoardColumns& columns() const { return m_columns; }
    const TaskBoardGeometry& geometry() const { return m_geometry; }
    const QHash<QString, QRectF>& cardFrames() const { return m_cardFrames; }
    const QHash<QString, QRectF>& columnFrames() const { return m_columnFrames; }
    const TaskBoardCardContent* cardContent(const QString& stableID) const;
    const std::optional<QString>& dragID() const { return m_gesture.dragID(); }
    QPointF dragLocation() const { return m_gesture.dragLocation(); }
    // The live insertion index of a column during a drag; none elsewhere.
    std::optional<int> insertionIndex(ExecutionStatus status) const;
    QRectF floatingCardRect() const;
    ExecutionStatusPopover* statusPopover() const;
    const IssueTask* selectedTask() const { return m_selected; }
    // The task whose status menu is open.
    const std::optional<QString>& menuTaskID() const { return m_menuTaskID; }

    // The status trigger of a card, in board space.
    QRectF statusTriggerRect(const QString& stableID) const;
    // Opens a card's status menu as its trigger's click does.
    void openStatusMenu(const QString& stableID);

    // The card the keyboard stands on, while it is on the board.
    std::optional<QString> focusedCardID() const;

    // The area a drag step repaints: the floating card, the marker and the card's slot.
    QRegion dragRepaintRegion() const;

signals:
    void selectionRequested(IssueTask* task);
    void dropRefused(const QString& message);
    // A status chosen in a card's menu.
    void statusChosen(IssueTask* task, ExecutionStatus status);
    // After every layout: the board's size or its frames changed.
    void laidOut();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::optional<TaskBoardGeometry::CardPosition> focusedPosition() const;
    void focusCard(const TaskBoardGeometry::CardPosition& position);
    void relayout();
    void updateHover(const QPointF& at);
    void finishDrag(const QString& stableID, const QPointF& at);
    std::optional<QString> cardIDAt(const QPointF& at) const;
    std::optional<ExecutionStatus> dragTargetStatus() const;
    qreal headerHeight() const;
    void paintHeader(QPainter& painter, const TaskBoardGeometry::Column& column) const;
    void paintColumn(QPainter& painter, int index, const QRect& exposed) const;
    void paintFloatingCard(QPainter& painter) const;

    TaskBoardWriter& m_writer;
    const Platform::Clock& m_clock;
    TaskBoardColumns m_columns;
    QHash<QString, TaskBoardCardContent> m_contents;
    TaskBoardGeometry m_geometry;
    QHash<QString, QRectF> m_cardFrames;
    QHash<QString, QRectF> m_columnFrames;
    TaskCardAppearance m_appearance;
    QHash<QString, QString> m_tagColorNames;
    const IssueTask* m_selected = nullptr;
    const IssueTask* m_timerTask = nullptr;
    QSize m_available;
    bool m_reducesMotion = false;

    TaskBoardDragGesture m_gesture;
    // The floating card: its content while a drag runs, kept while it fades out.
    std::optional<TaskBoardCardContent> m_floatingContent;
    QRectF m_floatingRect;
    DesignSystem::AnimatedValue* m_floatingPresence;

    std::optional<QString> m_hoveredTriggerID;
    QString m_focusedCardID;
    std::unique_ptr<ExecutionStatusMenu> m_menu;
    std::optional<QString> m_menuTaskID;
    QPointer<ExecutionStatusPopover> m_popover;
    DesignSystem::DelayedTooltip* m_tooltip;
};
