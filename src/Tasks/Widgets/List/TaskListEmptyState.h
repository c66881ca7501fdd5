// What an empty task list shows: the tray symbol, "Sem tarefas" and the hint to capture a task.
#pragma once

#include <QWidget>

class TaskListEmptyState : public QWidget {
public:
    explicit TaskListEmptyState(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
