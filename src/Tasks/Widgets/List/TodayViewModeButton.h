// One segment of the Today view-mode picker: the mode's symbol on the brand gradient when
// selected, on the hover gradient while the pointer is over it.
#pragma once

#include "Tasks/List/TaskViewMode.h"

#include <QAbstractButton>

class TodayViewModeButton : public QAbstractButton {
    Q_OBJECT
public:
    TodayViewModeButton(TaskViewMode mode, QWidget* parent = nullptr);

    TaskViewMode mode() const { return m_mode; }
    void setSelected(bool isSelected);
    bool isSelected() const { return m_isSelected; }
    QSize sizeHint() const override { return {38, 34}; }

    // The symbol, its size and the spoken name of a mode.
    static QString symbolName(TaskViewMode mode);
    static int symbolSize(TaskViewMode mode);
    static QString accessibleLabel(TaskViewMode mode);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TaskViewMode m_mode;
    bool m_isSelected = false;
    bool m_isHovering = false;
};
