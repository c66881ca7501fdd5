/*
 * Keeps one light and dark pair per chart tone and turns it into a colour for the scheme the
 * caller passes; no palette is consulted.
 */
#include "DesignSystem/Tokens/AnalyticsColor.h"

#include "DesignSystem/Tokens/AdaptiveColor.h"

namespace DesignSystem {

const std::array<AnalyticsColor::Tone, 10>& AnalyticsColor::allTones()
{
    // A tone added to the enum has to be added here too and the array size raised; the enum alone
    // does not extend this list.
    static const std::array<Tone, 10> tones{
        Tone::azure, Tone::teal,       Tone::violet, Tone::rose,      Tone::clay,
        Tone::moss,  Tone::unassigned, Tone::track,  Tone::remaining, Tone::seriesBoundary};
    return tones;
}

AnalyticsColor::HexPair AnalyticsColor::hex(Tone tone)
{
    switch (tone) {
    case Tone::azure:
        return {0x2E62CF, 0x7BA6FF};
    case Tone::teal:
        return {0x0E7C7B, 0x5FC8C0};
    case Tone::violet:
        return {0x6B4BC4, 0xB79AFF};
    case Tone::rose:
        return {0xB23A6B, 0xFF93B8};
    case Tone::clay:
    // Shares clay's pair, so colour alone does not tell the two apart.
    case Tone::unassigned:
        return {0xA85532, 0xE68C63};
    case Tone::moss:
        return {0x3F7135, 0x86C97A};
    case Tone::track:
        return {0xE3E4E8, 0x34353A};
    case Tone::remaining:
        return {0xC6C9D1, 0x4A4C53};
    case Tone::seriesBoundary:
        return {0xF3F0E9, 0x08090D};
    }
    // Reached only by a value outside the enum, which then resolves to black.
    return {0, 0};
}

QColor AnalyticsColor::resolve(Tone tone, ColorScheme scheme)
{
    const HexPair pair = hex(tone);
    return hexColor(scheme == ColorScheme::dark ? pair.dark : pair.light);
}

} // namespace DesignSystem
