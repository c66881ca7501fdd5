// The line above the calendar's grid: the hint to connect a calendar, on a faint grey, or the
// partial-data message, in the warning colour on its faint tint; a symbol before the text.
#pragma once

#include "Calendar/Screen/CalendarPageModel.h"

#include <QWidget>

namespace DesignSystem {
class TintedLabel;
}

class CalendarBanner : public QWidget {
public:
    explicit CalendarBanner(QWidget* parent = nullptr);

    void show(const CalendarPageModel::Banner& banner);
    QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CalendarPageModel::BannerKind m_kind = CalendarPageModel::BannerKind::none;
    DesignSystem::TintedLabel* m_label;
};
