/*
 * Gives surfaces and chrome their colours, some as literals and some as copies of a BrandAccent,
 * SystemColor or sibling token made on the first read. The copies form chains: sidebarSelection()
 * takes ink(), which takes BrandAccent::color(), so a new accent reaches both. Giving ink() a
 * value of its own would move sidebarSelection() with it but leave dawn() and inkText() on the
 * accent.
 */
#include "DesignSystem/Tokens/BrandColor.h"

#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/SystemColor.h"

namespace DesignSystem {

// `void` is a keyword in C++, hence the trailing underscore.
const AdaptiveColor& BrandColor::void_()
{
    static const AdaptiveColor token = AdaptiveColor::fixed(0x08090D);
    return token;
}

const AdaptiveColor& BrandColor::bone()
{
    static const AdaptiveColor token = AdaptiveColor::fixed(0xF3F0E9);
    return token;
}

const AdaptiveColor& BrandColor::glory()
{
    static const AdaptiveColor token = AdaptiveColor::adaptive(0x8D671F, 0xE8C583);
    return token;
}

const AdaptiveColor& BrandColor::dawn()
{
    static const AdaptiveColor token = BrandAccent::color();
    return token;
}

const AdaptiveColor& BrandColor::ink()
{
    static const AdaptiveColor token = BrandAccent::color();
    return token;
}

const AdaptiveColor& BrandColor::inkText()
{
    static const AdaptiveColor token = BrandAccent::color();
    return token;
}

const AdaptiveColor& BrandColor::onInk()
{
    static const AdaptiveColor token = BrandAccent::foreground();
    return token;
}

const AdaptiveColor& BrandColor::sidebarSelection()
{
    static const AdaptiveColor token = ink();
    return token;
}

const AdaptiveColor& BrandColor::onSidebarSelection()
{
    static const AdaptiveColor token = onInk();
    return token;
}

const AdaptiveColor& BrandColor::topbarSurface()
{
    // TaskCardSurfaceColor::wash() repeats these two values as the background it blends onto, so a
    // change here has to be made there as well.
    static const AdaptiveColor token = AdaptiveColor::adaptive(0xF5F5F7, 0x2A2A2E);
    return token;
}

const AdaptiveColor& BrandColor::sidebarChromeSurface()
{
    static const AdaptiveColor token = AdaptiveColor::adaptive(0xE9E9EC, 0x151518);
    return token;
}

const AdaptiveColor& BrandColor::chromeDivider()
{
    static const AdaptiveColor token = SystemColor::separator();
    return token;
}

const AdaptiveColor& BrandColor::kanbanSurface()
{
    // bone() is the same pale colour in both appearances, so only its light half is used; the dark
    // half comes from the control background to keep the surface dark.
    static const AdaptiveColor token{bone().light(), SystemColor::controlBackground().dark()};
    return token;
}

const AdaptiveColor& BrandColor::velmoGlass()
{
    static const AdaptiveColor token = AdaptiveColor::adaptive(0xF7FCFF, 0x14242D);
    return token;
}

} // namespace DesignSystem
