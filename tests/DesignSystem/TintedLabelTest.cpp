/*
 * Puts a label in a window, switches the application's palette between light and dark, and checks
 * that the text colour follows although nobody calls the label. The fixture starts each test in
 * light and restores the earlier palette afterwards. Tests get an exposed label first and then
 * poll its palette, since the new colour may arrive only once events are handled.
 */
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "TestWait.h"
#include "WindowWait.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace DesignSystem;

namespace {

class TintedLabelTest : public testing::Test {
protected:
    void SetUp() override { QApplication::setPalette(appPalette(ColorScheme::light)); }
    void TearDown() override { QApplication::setPalette(original); }

    // A label alone in a window of its own, on screen.
    static std::unique_ptr<TintedLabel> shownLabel(const AdaptiveColor& color)
    {
        // The label has no parent, so the returned pointer is its sole owner and the window goes
        // away with it, at the end of each loop pass below.
        auto label = std::make_unique<TintedLabel>(QStringLiteral("Sem prazo"),
                                                   textFont(TextStyle::body), color);
        label->resize(240, 40);
        label->show();
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(TestSupport::waitForExposed(label.get()));
        return label;
    }
    // The colour the label last painted its text in.
    static testing::AssertionResult paintsIn(const TintedLabel& label, const QColor& expected)
    {
        const auto painted = [&label] { return label.palette().color(QPalette::WindowText); };
        if (TestSupport::waitFor([&] { return painted() == expected; }, 2000))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "painted in " << painted().name().toStdString()
                                           << ", not " << expected.name().toStdString();
    }

    // Initialised when the fixture is constructed, before SetUp replaces the palette, so it holds
    // what TearDown must restore.
    const QPalette original = QApplication::palette();
};

} // namespace

TEST_F(TintedLabelTest, RepaintsInTheNewAppearanceWhenTheThemeSwitches)
{
    const std::pair<const char*, AdaptiveColor> colors[] = {
        {"secondary label", SystemColor::secondaryLabel()},
        {"brand glory", BrandColor::glory()},
        {"warning", SemanticColor::warning()},
    };
    for (const auto& [name, color] : colors) {
        SCOPED_TRACE(name);
        // With equal light and dark variants the checks below would pass without any repaint.
        ASSERT_NE(color.light(), color.dark());
        QApplication::setPalette(appPalette(ColorScheme::light));
        const auto label = shownLabel(color);
        EXPECT_TRUE(paintsIn(*label, color.light()));

        QApplication::setPalette(appPalette(ColorScheme::dark));
        EXPECT_TRUE(paintsIn(*label, color.dark())) << "nothing told the label but the theme";
        // Switching back as well catches a label that follows only the first change.
        QApplication::setPalette(appPalette(ColorScheme::light));
        EXPECT_TRUE(paintsIn(*label, color.light()));
    }
}

TEST_F(TintedLabelTest, ANewColourRepaintsAndKeepsFollowingTheTheme)
{
    const auto label = shownLabel(SystemColor::primaryLabel());
    ASSERT_TRUE(paintsIn(*label, SystemColor::primaryLabel().light()));

    label->setColor(SystemColor::secondaryLabel());
    EXPECT_EQ(label->color(), SystemColor::secondaryLabel());
    EXPECT_TRUE(paintsIn(*label, SystemColor::secondaryLabel().light()));
    // A label that kept only the resolved light colour from setColor, or still followed the first
    // colour, would fail after this switch.
    QApplication::setPalette(appPalette(ColorScheme::dark));
    EXPECT_TRUE(paintsIn(*label, SystemColor::secondaryLabel().dark()));
}
