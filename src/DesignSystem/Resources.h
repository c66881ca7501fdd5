// The design system's bundled files (brand fonts, icons) under ":/designsystem". A static
// library's resources must be initialised explicitly before the first lookup.
#pragma once

#include <QString>

namespace DesignSystem {

void ensureResources();
inline const QString resourceRoot = QStringLiteral(":/designsystem");

} // namespace DesignSystem
