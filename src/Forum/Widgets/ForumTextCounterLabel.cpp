/*
 * Shows a forum text counter's text, spoken name and colour, all taken from the counter it is
 * given.
 */
#include "Forum/Widgets/ForumTextCounterLabel.h"

#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"

using namespace DesignSystem;

ForumTextCounterLabel::ForumTextCounterLabel(QWidget* parent)
    : TintedLabel({}, textFont(TextStyle::caption), SystemColor::secondaryLabel(), parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void ForumTextCounterLabel::show(const ForumTextCounter& counter)
{
    setText(counter.text());
    setAccessibleName(counter.accessibleName());
    // Set on each call, so text cut back to the limit loses the danger colour.
    setColor(counter.isOverLimit() ? SemanticColor::danger() : SystemColor::secondaryLabel());
}
