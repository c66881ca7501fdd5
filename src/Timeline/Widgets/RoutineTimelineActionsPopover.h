// The routine card's popover: the occurrence's name and time, "Adiar 5/10/15 min" and
// "Concluir", all disabled once the occurrence is done. It hands the choice back and changes
// nothing itself.
#pragma once

#include "Timeline/RoutineTimelineAction.h"
#include "Timeline/TimelineMarker.h"

#include <QTimeZone>
#include <QWidget>

namespace DesignSystem {
class StyledButton;
}

class RoutineTimelineActionsPopover : public QWidget {
    Q_OBJECT
public:
    RoutineTimelineActionsPopover(const TimelineMarker& item, const QTimeZone& zone,
                                  QWidget* parent = nullptr);
    const QList<DesignSystem::StyledButton*>& buttons() const { return m_buttons; }

signals:
    void actionChosen(const RoutineTimelineAction& action);

private:
    QList<DesignSystem::StyledButton*> m_buttons;
};
