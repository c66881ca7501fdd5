// One reaction of a post or comment: "Curtir" or "Útil" with its count on a capsule, in the
// ink colours while the user's reaction is on. Off, it explains that reacting needs an
// account.
#pragma once

#include "DesignSystem/Controls/StyledButton.h"
#include "Integrations/Backend/ForumReactionSummary.h"

class ForumReactionButton : public DesignSystem::StyledButton {

public:
    explicit ForumReactionButton(ForumReactionType type, QWidget* parent = nullptr);

    // `contentStands`: the post or comment is neither deleted nor moderated; it says why the
    // button is off.
    void setSummary(const ForumReactionSummary& summary, bool enabled, bool contentStands = true);
    bool isReactionSelected() const { return m_isSelected; }

protected:
    void paintBackground(QPainter& painter, const QRectF& bounds) override;
    qreal focusRingRadius(const QRectF& bounds) const override;

private:
    ForumReactionType m_type;
    bool m_isSelected = false;
};
