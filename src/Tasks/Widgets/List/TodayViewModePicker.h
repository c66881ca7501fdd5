// The Today page's view-mode picker: one segment per mode offered, in order, on a faint
// rounded track; picking a segment asks for that mode.
#pragma once

#include "Tasks/List/TaskViewMode.h"

#include <QWidget>
#include <functional>

class TodayViewModeButton;

class TodayViewModePicker : public QWidget {
    Q_OBJECT
public:
    TodayViewModePicker(const QList<TaskViewMode>& modes, QWidget* parent = nullptr);

    void setSelection(TaskViewMode mode);
    TodayViewModeButton* button(TaskViewMode mode) const;

signals:
    void modePicked(TaskViewMode mode);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<TodayViewModeButton*> m_buttons;
};
