// The small capsule with a task's priority title, in the priority colour; on a selected card it
// is drawn in the card's selected foreground instead.
#pragma once

#include "DesignSystem/Rules/PriorityLevel.h"

#include <QWidget>

namespace DesignSystem {

class PriorityBadge : public QWidget {
public:
    PriorityBadge(PriorityLevel priority, bool isCardSelected, QWidget* parent = nullptr);
    void setPriority(PriorityLevel priority, bool isCardSelected);
    AdaptiveColor textColor() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PriorityLevel m_priority;
    bool m_isCardSelected;
};

} // namespace DesignSystem
