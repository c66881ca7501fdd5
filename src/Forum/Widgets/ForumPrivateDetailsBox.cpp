/*
 * Builds a tinted box holding a heading and a text, and returns it without a parent, so the caller
 * must place it in a layout or own it.
 */
#include "Forum/Widgets/ForumPrivateDetailsBox.h"

#include "DesignSystem/Tokens/SemanticColor.h"
#include "Forum/Widgets/ForumNoticeSurface.h"
#include "Forum/Widgets/ForumTextLabel.h"

#include <QVBoxLayout>

using namespace DesignSystem;

QWidget* forumPrivateDetailsBox(const QString& heading, const QString& details, TextStyle style,
                                const AdaptiveColor& color)
{
    auto* box = new ForumNoticeSurface(SemanticColor::warning(), 0.07, std::nullopt, 8, 3);
    box->body()->addWidget(
        forumText(heading, TextStyle::caption, SystemColor::primaryLabel(), QFont::DemiBold));
    auto* text = forumText(details, style, color);
    // Keyboard selection is included so the text can be copied without a mouse.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->body()->addWidget(text);
    // Reads as one phrase, heading first.
    box->setAccessibleName(heading + QStringLiteral(": ") + details);
    return box;
}
