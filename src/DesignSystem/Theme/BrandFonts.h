// The two brand typefaces shipped with the application (a serif for titles, a monospaced face
// for labels and figures), with system fonts standing in when a face is missing.
#pragma once

#include "DesignSystem/Theme/BrandFontRegistry.h"

#include <QFont>

namespace DesignSystem {

struct BrandFonts {
    BrandFonts() = delete;
    static constexpr const char* serifFile = "Newsreader_24pt-SemiBold";
    static constexpr const char* monoFile = "IBMPlexMono-SemiBold";

    // The process-wide registry over the bundled fonts.
    static BrandFontRegistry& registry();
    static void registerIfNeeded();

    static QFont serifTitle();
    static QFont sectionLabel();
    static QFont metricDisplay(qreal size);

    // The same fonts from an explicit registry.
    static QFont serifTitle(BrandFontRegistry& registry);
    static QFont sectionLabel(BrandFontRegistry& registry);
    static QFont metricDisplay(BrandFontRegistry& registry, qreal size);
};

} // namespace DesignSystem
