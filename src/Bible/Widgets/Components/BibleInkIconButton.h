// The Bible workspaces' small symbol buttons: in the ink colour, a 24-point target around a
// 13-point glyph, named for a screen reader (by their title unless told otherwise).
#pragma once

#include "DesignSystem/Controls/AppIconButton.h"

#include <functional>

namespace BibleInkIconButton {

DesignSystem::AppIconButtonOptions options();

DesignSystem::AppIconButton*
make(const QString& title, const QString& systemImage, const QString& accessibleName = QString(),
     const DesignSystem::AppIconButtonOptions& options = BibleInkIconButton::options(),
     std::function<void()> action = {});

} // namespace BibleInkIconButton
