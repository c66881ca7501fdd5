/*
 * Builds the brand fonts from one shared registry. The overloads without a registry pass the
 * shared one to those that take it; these look up a file's family, which triggers registration on
 * first use, and fall back to a system font when there is none.
 */
#include "DesignSystem/Theme/BrandFonts.h"

#include "DesignSystem/Resources.h"
#include "DesignSystem/Theme/TextStyle.h"

namespace DesignSystem {

BrandFontRegistry& BrandFonts::registry()
{
    // The lambda runs once, on the first call, and ensures the resources before the registry gets
    // its path. Constructing the registry reads no font yet.
    static BrandFontRegistry shared = [] {
        ensureResources();
        return BrandFontRegistry(resourceRoot + QStringLiteral("/fonts"));
    }();
    return shared;
}

void BrandFonts::registerIfNeeded()
{
    registry().registerIfNeeded();
}

QFont BrandFonts::serifTitle()
{
    return serifTitle(registry());
}

QFont BrandFonts::sectionLabel()
{
    return sectionLabel(registry());
}

QFont BrandFonts::metricDisplay(qreal size)
{
    return metricDisplay(registry(), size);
}

QFont BrandFonts::serifTitle(BrandFontRegistry& registry)
{
    if (const auto family = registry.family(QLatin1String(serifFile)))
        return scaledFont(*family, textStyleSize(TextStyle::largeTitle));
    QFont fallback = textFont(TextStyle::largeTitle, QFont::Medium);
    fallback.setFamily(QStringLiteral("serif"));
    fallback.setStyleHint(QFont::Serif);
    return fallback;
}

QFont BrandFonts::sectionLabel(BrandFontRegistry& registry)
{
    if (const auto family = registry.family(QLatin1String(monoFile)))
        return scaledFont(*family, 11);
    // The subheadline size is 11, the same as the brand face above, and both paths apply
    // textScale().
    return monospacedFont(textStyleSize(TextStyle::subheadline), QFont::DemiBold);
}

QFont BrandFonts::metricDisplay(BrandFontRegistry& registry, qreal size)
{
    if (const auto family = registry.family(QLatin1String(monoFile)))
        return scaledFont(*family, size);
    return monospacedFont(size, QFont::DemiBold);
}

} // namespace DesignSystem
