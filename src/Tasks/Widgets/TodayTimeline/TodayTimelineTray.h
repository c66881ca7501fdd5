// The tray of the Today timeline: the open tasks without a time, one painted card each, in the
// order given; a click selects the task.
#pragma once

#include "Model/Tasks/TaskCardAppearance.h"
#include "Tasks/TodayTimeline/TodayTimelineBoard.h"

#include <QTimeZone>
#include <QWidget>

class IssueTask;

class TodayTimelineTray : public QWidget {
    Q_OBJECT
public:
    static constexpr int cardHeight = 56;
    static constexpr int spacing = 10;
    static inline const QString emptyText =
        QStringLiteral("As tarefas sem horário aparecerão aqui.");

    explicit TodayTimelineTray(QWidget* parent = nullptr);
    // Repaints only the cards whose task, face, selection or timer changed, unless the look,
    // the zone or the number of cards did.
    void setTasks(const QList<IssueTask*>& tasks, IssueTask* selected, const IssueTask* timerTask,
                  const TaskCardAppearance& appearance, const QTimeZone& zone);
    QRectF cardRect(int index) const;
    const QList<IssueTask*>& tasks() const { return m_tasks; }

signals:
    void taskSelected(IssueTask* task);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QList<IssueTask*> m_tasks;
    QList<TodayTimelineBoard::TaskFace> m_faces; // as last painted
    IssueTask* m_selected = nullptr;
    const IssueTask* m_timerTask = nullptr;
    TaskCardAppearance m_appearance;
    QTimeZone m_zone;
};
