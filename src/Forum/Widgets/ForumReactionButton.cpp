/*
 * Draws a reaction as a capsule whose text, symbol, colours and accessibility all come from the
 * last summary given. setSummary() stores whether the reaction is selected, and paintBackground()
 * reads that when Qt next paints.
 */
#include "Forum/Widgets/ForumReactionButton.h"

#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Forum/ForumLabels.h"

#include <QPainter>

using namespace DesignSystem;

ForumReactionButton::ForumReactionButton(ForumReactionType type, QWidget* parent)
    : StyledButton(ButtonStyle::content, parent), m_type(type)
{
    setContentPadding(QMargins(9, 4, 9, 4));
    // A hover tint over the filled capsule would take its text below 4.5:1.
    setAnimatesHover(false);
    // A default summary gives the button its text and look before the first real one arrives.
    setSummary({}, true);
}

void ForumReactionButton::setSummary(const ForumReactionSummary& summary, bool enabled,
                                     bool contentStands)
{
    // Set first, because the symbol, font, colours and description below depend on it.
    m_isSelected = summary.selected.contains(m_type);
    // Any type other than support reads usefulCount, so a third reaction would need its own case
    // here.
    const qint64 count =
        m_type == ForumReactionType::support ? summary.supportCount : summary.usefulCount;
    setText(ForumLabels::reactionWord(m_type) + u' ' + QString::number(count));
    setSymbol(ForumLabels::reactionSymbol(m_type, m_isSelected), 11);
    setLabelFont(textFont(TextStyle::caption, m_isSelected ? QFont::DemiBold : QFont::Normal));
    // The accent's text surface, not the ink itself: text on the ink falls short of 4.5:1.
    setForeground(m_isSelected ? BrandAccent::foreground() : SystemColor::primaryLabel());
    // The name carries the word and the count; whether it is selected goes in the description.
    setAccessibleName(text());
    setAccessibleDescription(m_isSelected ? QStringLiteral("Selecionado")
                                          : QStringLiteral("Não selecionado"));
    setEnabled(enabled);
    appDisabled(this, !enabled, ForumLabels::reactionDisabledReason(contentStands));
    setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The capsule's fill depends on m_isSelected, so a repaint is requested explicitly.
    update();
}

void ForumReactionButton::paintBackground(QPainter& painter, const QRectF& bounds)
{
    painter.setPen(Qt::NoPen);
    // Deep enough for a selected card's tint, which lies over the whole card.
    painter.setBrush(m_isSelected ? BrandAccent::deepTextSurface().resolve(this)
                                  : SystemColor::primaryLabel().withOpacity(0.06).resolve(this));
    // Half the height as radius gives round ends: a 24 px high button gets 12 px corners.
    painter.drawRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
}

// Same radius as the capsule, so the focus ring follows its outline.
qreal ForumReactionButton::focusRingRadius(const QRectF& bounds) const
{
    return bounds.height() / 2;
}
