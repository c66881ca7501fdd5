/*
 * Turns a toast's tone into the symbol name and the adaptive colour that a toast is painted with.
 * The two lookups share no state, and neither switch has a default branch.
 */
#include "DesignSystem/Feedback/AppToast.h"

#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/SemanticColor.h"

namespace DesignSystem {

QString toastSymbol(AppToastTone tone)
{
    switch (tone) {
    case AppToastTone::info:
        return QStringLiteral("info.circle.fill");
    case AppToastTone::success:
        return QStringLiteral("checkmark.circle.fill");
    case AppToastTone::warning:
        return QStringLiteral("exclamationmark.triangle.fill");
    case AppToastTone::error:
        return QStringLiteral("xmark.octagon.fill");
    }
    // Reached only by a value outside the four tones, which gets an empty name.
    return {};
}

const AdaptiveColor& toastColor(AppToastTone tone)
{
    switch (tone) {
    case AppToastTone::info:
        return BrandAccent::color();
    case AppToastTone::success:
        return SemanticColor::success();
    case AppToastTone::warning:
        return SemanticColor::warning();
    case AppToastTone::error:
        return SemanticColor::danger();
    }
    // The function returns a reference, so an unlisted value borrows the info colour.
    return BrandAccent::color();
}

} // namespace DesignSystem
