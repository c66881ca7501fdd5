// One day of the period picker's month grid: its number over the span's band, the disc of
// an end of the span and today's ring. Checked while inside the span, so a screen reader
// hears every day of it as selected.
#pragma once

#include "DesignSystem/Rules/AppDateRangeMonthGrid.h"

#include <QAbstractButton>

class AppDateRangeDayCell : public QAbstractButton {
    Q_OBJECT
public:
    explicit AppDateRangeDayCell(QWidget* parent = nullptr);

    void present(const AppDateRangeMonthGrid::Cell& cell,
                 const AppDateRangeMonthGrid::Sizes& sizes);
    const AppDateRangeMonthGrid::Cell& cell() const { return m_cell; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    AppDateRangeMonthGrid::Cell m_cell;
    AppDateRangeMonthGrid::Sizes m_sizes;
    bool m_isHovering = false;
};
