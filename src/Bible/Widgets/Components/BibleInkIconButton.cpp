/*
 * Builds symbol buttons from one shared set of options, which a caller can take from options(),
 * alter and pass back to make().
 */
#include "Bible/Widgets/Components/BibleInkIconButton.h"

#include "DesignSystem/Tokens/BrandColor.h"

namespace BibleInkIconButton {

DesignSystem::AppIconButtonOptions options()
{
    DesignSystem::AppIconButtonOptions options;
    options.foreground = DesignSystem::BrandColor::inkText();
    options.hitTarget = 24;
    options.glyphSize = 13;
    return options;
}

DesignSystem::AppIconButton* make(const QString& title, const QString& systemImage,
                                  const QString& accessibleName,
                                  const DesignSystem::AppIconButtonOptions& options,
                                  std::function<void()> action)
{
    auto* button = new DesignSystem::AppIconButton(title, systemImage, options, std::move(action));
    // A symbol has no text to read out, so an empty accessible name falls back to the title. The
    // button is returned without a parent, for the caller to place.
    button->setAccessibleName(accessibleName.isEmpty() ? title : accessibleName);
    return button;
}

} // namespace BibleInkIconButton
