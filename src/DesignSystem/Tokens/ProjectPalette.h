// The palette of project and tag colours, by lower-case English name. Lookups ignore case and
// take "grey" as "gray"; any other name, the empty one included, counts as blue.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"

#include <QStringList>

namespace DesignSystem {

struct ProjectPalette {
    ProjectPalette() = delete;
    static const QStringList& names();
    static AdaptiveColor color(const QString& name);
    // The colour of text and symbols drawn in the palette colour on a neutral background.
    static AdaptiveColor foreground(const QString& name);
    static QString displayName(const QString& name);
};

} // namespace DesignSystem
