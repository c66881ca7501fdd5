// A chip of the calendar filter bar: a capsule with the calendar symbol, the calendar's name
// and its count of loaded events; filled with the brand's ink when selected.
#pragma once

#include "DesignSystem/Controls/StyledButton.h"

class CalendarFilterChip : public DesignSystem::StyledButton {
public:
    CalendarFilterChip(const QString& title, int count, bool isSelected, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintBackground(QPainter& painter, const QRectF& bounds) override;
    void paintLabel(QPainter& painter, const QRectF& bounds) override;
    qreal focusRingRadius(const QRectF& bounds) const override;

private:
    QString m_title;
    QString m_count;
};
