/*
 * Holds the colour tokens to their exact hex values, to the right choice between light and dark,
 * and to the sources they alias. Tokens are resolved in two ways: against a widget, whose palette
 * tells the appearance, or for a ColorScheme named outright. The last test goes from values to
 * legibility and measures the accent's text pairs by contrast ratio.
 */
#include "ContrastProbe.h"
#include "DesignSystem/Tokens/AnalyticsColor.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/IntegrationColor.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QPalette>
#include <QWidget>
#include <gtest/gtest.h>

using namespace DesignSystem;

TEST(ColorTokensTest, HexValuesBecomeOpaqueSrgbComponents)
{
    // The bytes run red, green, blue from the top: 0x08 is 8, 0x1B is 27, 0x2B is 43. Six digits
    // carry no alpha, so 255 has to be supplied.
    const QColor ink = hexColor(0x081B2B);
    EXPECT_EQ(ink.red(), 8);
    EXPECT_EQ(ink.green(), 27);
    EXPECT_EQ(ink.blue(), 43);
    EXPECT_EQ(ink.alpha(), 255);
    EXPECT_EQ(hexColor(0xFFFFFF), QColor(Qt::white));
}

TEST(ColorTokensTest, AdaptiveTokensResolveByTheAppearanceTheyAreDrawnIn)
{
    struct Case {
        const char* name;
        const AdaptiveColor& token;
        unsigned int light;
        unsigned int dark;
    };
    // Rows with the same figure twice, such as accent and void, are tokens that must not change
    // with the appearance.
    const Case cases[] = {
        {"info", SemanticColor::info(), 0x1F6FA5, 0x78BFF2},
        {"danger", SemanticColor::danger(), 0xB4232F, 0xFF7B82},
        {"onFill", SemanticColor::onFill(), 0xFFFFFF, 0x081B2B},
        {"accent", BrandAccent::color(), 0x387BF7, 0x387BF7},
        {"glory", BrandColor::glory(), 0x8D671F, 0xE8C583},
        {"topbar", BrandColor::topbarSurface(), 0xF5F5F7, 0x2A2A2E},
        {"github", IntegrationColor::github(), 0x21232B, 0xE6E8EC},
        {"discord", IntegrationColor::discord(), 0x5966F2, 0x5966F2},
        {"void", BrandColor::void_(), 0x08090D, 0x08090D},
    };
    // Neither widget is shown. Both get a palette of their own, a Window grey of 0x20 for dark and
    // 0xEE for light, so the desktop's theme can't decide the result.
    QWidget lightWidget;
    QWidget darkWidget;
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    darkWidget.setPalette(dark);
    QPalette light;
    light.setColor(QPalette::Window, QColor(0xEE, 0xEE, 0xEE));
    lightWidget.setPalette(light);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.token.resolve(&lightWidget), hexColor(c.light));
        EXPECT_EQ(c.token.resolve(&darkWidget), hexColor(c.dark));
    }
}

TEST(ColorTokensTest, AliasesHoldTheColourOfTheirSource)
{
    // Compared with the source token and not with a hex value, so a new accent needs no edit here,
    // while an alias that stops following it fails.
    EXPECT_EQ(BrandColor::sidebarSelection(), BrandAccent::color());
    EXPECT_EQ(BrandColor::onSidebarSelection(), BrandAccent::foreground());
    EXPECT_EQ(BrandColor::inkText(), BrandAccent::color());
    EXPECT_EQ(BrandColor::chromeDivider(), SystemColor::separator());
    EXPECT_EQ(BrandColor::kanbanSurface().light(), hexColor(0xF3F0E9));
    // QColor keeps alpha in 16 bits, so 0.16 comes back as 10486/65535, about 0.160006. The
    // tolerance allows that but not 8-bit rounding: 41/255 is about 0.1608.
    EXPECT_NEAR(BrandAccent::selected().light().alphaF(), 0.16, 1e-4);
}

TEST(ColorTokensTest, AccentGradientRunsLightToDeepInLightAndTheReverseInDark)
{
    const AccentGradient& gradient = BrandAccent::gradient();
    // The same two stops serve both schemes and only swap ends: 0x5697F8 leads in light and trails
    // in dark.
    EXPECT_EQ(gradient.leading().resolve(ColorScheme::light), hexColor(0x5697F8));
    EXPECT_EQ(gradient.trailing().resolve(ColorScheme::light), hexColor(0x3478F6));
    EXPECT_EQ(gradient.leading().resolve(ColorScheme::dark), hexColor(0x3478F6));
    EXPECT_EQ(gradient.trailing().resolve(ColorScheme::dark), hexColor(0x5697F8));
    // Both ends of the opacity range are pinned: 0 leaves nothing visible, and 1 equals the
    // gradient asked for without an opacity.
    EXPECT_TRUE(BrandAccent::gradient(0).isFullyTransparent());
    EXPECT_EQ(BrandAccent::gradient(1), BrandAccent::gradient());
    EXPECT_NEAR(BrandAccent::hoverGradient().leading().light().alphaF(), 0.3, 1e-4);
    EXPECT_NEAR(BrandAccent::pressedGradient().trailing().dark().alphaF(), 0.42, 1e-4);
}

TEST(ColorTokensTest, AnalyticsTonesResolveForAnExplicitScheme)
{
    const auto& tones = AnalyticsColor::allTones();
    EXPECT_EQ(tones.front(), AnalyticsColor::Tone::azure);
    EXPECT_EQ(tones.back(), AnalyticsColor::Tone::seriesBoundary);
    // In dark this is the figure the void token has above, in light that of the kanban surface.
    EXPECT_EQ(AnalyticsColor::resolve(AnalyticsColor::Tone::seriesBoundary, ColorScheme::dark),
              hexColor(0x08090D));
    EXPECT_EQ(AnalyticsColor::resolve(AnalyticsColor::Tone::seriesBoundary, ColorScheme::light),
              hexColor(0xF3F0E9));
    // Only the dark values are held equal; nothing is said here of the light ones.
    EXPECT_EQ(AnalyticsColor::hex(AnalyticsColor::Tone::unassigned).dark,
              AnalyticsColor::hex(AnalyticsColor::Tone::clay).dark);
}

TEST(ColorTokensTest, TheAccentsTextPairsMeetTheTextMinimumInBothAppearances)
{
    // A ratio needs two solid colours, so each token is resolved for the scheme first, and the
    // scrim is flattened onto a gradient stop before the label is measured against it. Both stops
    // are tried because the label must stay legible at either end. A ratio exactly at the minimum
    // passes.
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        SCOPED_TRACE(scheme == ColorScheme::dark ? "dark" : "light");
        // A primary button's label on its fill.
        EXPECT_GE(TestSupport::contrastRatio(BrandAccent::foreground().resolve(scheme),
                                             BrandAccent::textSurface().resolve(scheme)),
                  TestSupport::textContrastMinimum);
        // A selected row's or tab's label on the gradient's either end, under the scrim.
        for (const AdaptiveColor& stop :
             {BrandAccent::gradient().leading(), BrandAccent::gradient().trailing()})
            EXPECT_GE(TestSupport::contrastRatio(
                          BrandAccent::foreground().resolve(scheme),
                          TestSupport::flattened(BrandAccent::labelScrim().resolve(scheme),
                                                 stop.resolve(scheme))),
                      TestSupport::textContrastMinimum);
    }
}
