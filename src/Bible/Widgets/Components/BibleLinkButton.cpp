/*
 * Puts a symbol and a title inside a sidebar button so that they read as a link; the caller
 * connects the click.
 */
#include "Bible/Widgets/Components/BibleLinkButton.h"

#include "Bible/Widgets/Sidebar/BibleSidebarButton.h"
#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Tokens/BrandAccent.h"

#include <QHBoxLayout>

namespace BibleLinkButton {

BibleSidebarButton* make(const QString& title, const QString& systemImage, const QString& hint)
{
    auto* button = new BibleSidebarButton;
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(2, 1, 2, 1);
    row->setSpacing(4);
    const auto& color = DesignSystem::BrandAccent::text();
    // Without a symbol no label is added, so the title has no gap before it.
    if (!systemImage.isEmpty())
        row->addWidget(new DesignSystem::SymbolLabel(systemImage, color, 12));
    row->addWidget(BibleSidebarLabels::label(title, DesignSystem::TextStyle::caption,
                                             QFont::DemiBold, color));
    // Runs once the labels are the button's children, so that the mouse reaches the button and not
    // them.
    for (QWidget* child : button->findChildren<QWidget*>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The middle text is the spoken state, such as expanded or collapsed on a disclosure; a link
    // has none.
    button->setAccessibility(title, QString(), hint);
    DesignSystem::pointerCursor(button, true, false);
    return button;
}

} // namespace BibleLinkButton
