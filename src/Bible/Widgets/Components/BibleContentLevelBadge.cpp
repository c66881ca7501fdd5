/*
 * Draws an upper-case caption on a tinted capsule, both coloured by the level of the content. The
 * text, ink and spoken name are settled in the constructor, and painting only lays the capsule
 * under the label's own drawing. Capsule and ink both start from levelColor(), so a level's hue is
 * chosen in one place.
 */
#include "Bible/Widgets/Components/BibleContentLevelBadge.h"

#include "Bible/Presentation/BibleEvidencePresentation.h"
#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Tokens/SemanticColor.h"

#include <QPainter>

namespace {

const DesignSystem::AdaptiveColor& levelColor(BibleStudyContentLevel level)
{
    switch (level) {
    case BibleStudyContentLevel::text:
        return DesignSystem::SemanticColor::success();
    case BibleStudyContentLevel::analysis:
        return DesignSystem::SemanticColor::info();
    case BibleStudyContentLevel::interpretation:
        return DesignSystem::SemanticColor::warning();
    }
    // Reached only by a value outside the enumerators. Without a default case, a compiler can warn
    // when a new level is left out of the switch.
    return DesignSystem::SemanticColor::info();
}

// The level's colour a shade darker in light mode: small text on its own 14 % tint needs
// that for 4.5:1 on any surface of the workspace.
DesignSystem::AdaptiveColor inkColor(BibleStudyContentLevel level)
{
    // A factor of 125 divides the colour's brightness by 1.25, so 200 becomes 160. The dark colour
    // is used as it is.
    const DesignSystem::AdaptiveColor& color = levelColor(level);
    return {color.light().darker(125), color.dark()};
}

} // namespace

BibleContentLevelBadge::BibleContentLevelBadge(BibleStudyContentLevel level, QWidget* parent)
    : TintedLabel(BibleEvidencePresentation::levelTitle(level).toUpper(),
                  BibleSidebarLabels::monospacedCaption(DesignSystem::TextStyle::caption2,
                                                        QFont::Bold),
                  inkColor(level), parent),
      m_level(level)
{
    setContentsMargins(7, 3, 7, 3);
    // Keeps the capsule at the size of its text when a layout has more room to give.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setToolTip(BibleEvidencePresentation::levelExplanation(level));
    setAccessibleName(BibleEvidencePresentation::levelAccessibilityLabel(level));
}

void BibleContentLevelBadge::paintEvent(QPaintEvent* event)
{
    {
        // The capsule goes first, or it would cover the text. The inner block ends this painter
        // before the label opens its own, as a widget can't have two active painters at once.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(DesignSystem::capsulePath(QRectF(rect())),
                         levelColor(m_level).withOpacity(0.14).resolve(this));
    }
    TintedLabel::paintEvent(event);
}
