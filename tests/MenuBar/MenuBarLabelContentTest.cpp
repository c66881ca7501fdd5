/*
 * Checks the text beside the tray icon, the value a screen reader speaks, and the dot, state and
 * mode drawn from the settings record. One table varies the seconds under fixed settings, the
 * other varies the settings at zero seconds, so a failure points to one of the two inputs.
 */
#include "MenuBar/MenuBarLabelContent.h"
#include "DesignSystem/Tokens/SemanticColor.h"

#include <gtest/gtest.h>

using DesignSystem::SemanticColor;
using DesignSystem::TrackingSettings;

namespace {

const TrackingSettings trackingOn{true, false};

TEST(MenuBarLabelContentTest, TitleClampsAtZeroAndTheSpokenValueReadsTheDuration)
{
    struct Case {
        qint64 seconds;
        const char* title;
        const char* accessibilityValue;
    };
    // The title keeps the seconds and the spoken value drops them from an hour on: 3725 s is
    // 01:02:05 but "1h 2m". Hours do not wrap at a day, so 360,000 s gives 100:00:00, and -5 is
    // shown as zero in both.
    const Case cases[] = {
        {0, "00:00:00", "0s hoje, Rastreamento ativado, modo rastrear"},
        {59, "00:00:59", "59s hoje, Rastreamento ativado, modo rastrear"},
        {3600, "01:00:00", "1h 0m hoje, Rastreamento ativado, modo rastrear"},
        {3725, "01:02:05", "1h 2m hoje, Rastreamento ativado, modo rastrear"},
        {36000, "10:00:00", "10h 0m hoje, Rastreamento ativado, modo rastrear"},
        {360000, "100:00:00", "100h 0m hoje, Rastreamento ativado, modo rastrear"},
        {-5, "00:00:00", "0s hoje, Rastreamento ativado, modo rastrear"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        const auto content = MenuBarLabelContent::make(c.seconds, trackingOn);
        EXPECT_EQ(content.title, QString::fromUtf8(c.title));
        EXPECT_EQ(content.accessibilityValue, QString::fromUtf8(c.accessibilityValue));
    }
}

TEST(MenuBarLabelContentTest, StateAndModeFollowTheSettingsRecordWithPrivateModeFirst)
{
    struct Case {
        const char* name;
        std::optional<TrackingSettings> settings;
        const DesignSystem::AdaptiveColor& dot;
        const char* stateText;
        const char* modeSymbol;
        const char* modeText;
    };
    // A missing record and private mode share the danger colour, so the text and the symbol have
    // to tell them apart. Private mode hides whether tracking is on: its two rows expect the same
    // result.
    const Case cases[] = {
        {"no record", std::nullopt, SemanticColor::danger(), "Rastreamento indisponível",
         "record.circle", "modo rastrear"},
        {"active", TrackingSettings{true, false}, SemanticColor::success(), "Rastreamento ativado",
         "record.circle", "modo rastrear"},
        {"paused", TrackingSettings{false, false}, SemanticColor::warning(), "Rastreamento pausado",
         "record.circle", "modo rastrear"},
        {"private while tracking", TrackingSettings{true, true}, SemanticColor::danger(),
         "Modo privado ativado", "lock", "modo privado"},
        {"private while paused", TrackingSettings{false, true}, SemanticColor::danger(),
         "Modo privado ativado", "lock", "modo privado"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto content = MenuBarLabelContent::make(0, c.settings);
        EXPECT_EQ(content.dotColor, c.dot);
        EXPECT_EQ(content.stateText, QString::fromUtf8(c.stateText));
        EXPECT_EQ(content.modeSymbol, QString::fromUtf8(c.modeSymbol));
        // With zero seconds the spoken value begins with "0s hoje, ", which leaves the state and
        // the mode as its changing parts.
        EXPECT_EQ(content.accessibilityValue,
                  QStringLiteral("0s hoje, ") + QString::fromUtf8(c.stateText) +
                      QStringLiteral(", ") + QString::fromUtf8(c.modeText));
    }
}

} // namespace
