// One meeting's details: title, schedule, calendar, place and the user's answer, with the join
// button (disabled without a valid link) and, where the host has one, "Mais detalhes".
#pragma once

#include "Timeline/TimelinePopoverContent.h"

#include <QWidget>

namespace DesignSystem {
class StyledButton;
}

class MeetingDetailsPopover : public QWidget {
    Q_OBJECT
public:
    MeetingDetailsPopover(const MeetingDetailsContent& content, bool offersMoreDetails,
                          QWidget* parent = nullptr);
    DesignSystem::StyledButton* joinButton() const { return m_join; }

signals:
    void joinRequested();
    void moreDetailsRequested();

private:
    DesignSystem::StyledButton* m_join;
};
