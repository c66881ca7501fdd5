/*
 * Checks the colour rules for projects, task cards, routines, deadlines, timeline markers and
 * priorities by comparing their results with named tokens or literal RGB values. The tests are
 * independent and share no state. Several sit on the edge of a rule, where a change in rounding or
 * fallback would show first.
 */
#include "DesignSystem/Tokens/DomainColors.h"
#include "DesignSystem/Controls/PriorityBadge.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/ProjectPalette.h"
#include "DesignSystem/Tokens/SemanticColor.h"

#include <gtest/gtest.h>

using namespace DesignSystem;

TEST(DomainColorsTest, PaletteNamesIgnoreCaseAndFallBackToBlue)
{
    struct Case {
        const char* name;
        const AdaptiveColor& color;
        const char* title;
    };
    const Case cases[] = {
        {"green", SemanticColor::success(), "Verde"}, {"GREEN", SemanticColor::success(), "Verde"},
        {"Teal", SemanticColor::teal(), "Turquesa"},  {"grey", SemanticColor::neutral(), "Cinza"},
        {"gray", SemanticColor::neutral(), "Cinza"},  {"", BrandColor::ink(), "Azul"},
        {"magenta", BrandColor::ink(), "Azul"},       {"red", SemanticColor::danger(), "Vermelho"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProjectPalette::color(c.name), c.color);
        EXPECT_EQ(ProjectPalette::displayName(c.name), QString::fromUtf8(c.title));
    }
    EXPECT_EQ(ProjectPalette::foreground("grey"), SemanticColor::neutral());
    // Blue, and an unknown name falling back to it, uses a separate text colour as foreground,
    // where color() gives the plain ink; grey uses the same colour for both.
    EXPECT_EQ(ProjectPalette::foreground("blue"), BrandColor::inkText());
    EXPECT_EQ(ProjectPalette::foreground("magenta"), BrandColor::inkText());
    EXPECT_EQ(ProjectPalette::names().size(), 8);
}

TEST(DomainColorsTest, BlendingAndWashes)
{
    // The weight is the first colour's share. Half of 255 is 127.5, which has to round up to 0x80;
    // cutting it off would give 0x7F.
    EXPECT_EQ(TaskCardSurfaceColor::blended(0x000000, 0xFFFFFF, 0.5), 0x808080u);
    EXPECT_EQ(TaskCardSurfaceColor::blended(0x5697F8, 0x123456, 1.0), 0x5697F8u);
    EXPECT_EQ(TaskCardSurfaceColor::blended(0x5697F8, 0x123456, 0.0), 0x123456u);
    const AdaptiveColor wash = TaskCardSurfaceColor::wash(0x5697F8, 0x3478F6, false);
    // An unselected card in light mode takes 27% of the first colour over a near-white base. For
    // red that is 86 * 0.27 + 245 * 0.73, about 202.
    EXPECT_EQ(wash.light(), hexColor(TaskCardSurfaceColor::blended(0x5697F8, 0xF5F5F7, 0.27)));
    EXPECT_EQ(TaskCardSurfaceColor::wash(0x5697F8, 0x3478F6, true).dark(), hexColor(0x3478F6));
}

TEST(DomainColorsTest, RoutineCardsAreGoldForTheSpiritualRoutinesAndTanOtherwise)
{
    // With no routine named, the fill is the same tan in both schemes.
    for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark})
        EXPECT_EQ(RoutineCardSurfaceColor::fill(std::nullopt, true, scheme), hexColor(0xC49A65));
    EXPECT_EQ(RoutineCardSurfaceColor::fill(QStringLiteral("pray"), true, ColorScheme::dark),
              hexColor(0xE5BA3D));
    EXPECT_EQ(RoutineCardSurfaceColor::badgeTint(QStringLiteral("bible"), ColorScheme::light),
              hexColor(0x8D671F));
    EXPECT_EQ(RoutineCardSurfaceColor::foreground(false, ColorScheme::dark), hexColor(0xFFE7A8));
}

TEST(DomainColorsTest, DeadlineTintByMinutesLeft)
{
    // A fixed time instead of the clock lets the cases land exactly on a border.
    const QDateTime now(QDate(2026, 3, 2), QTime(12, 0));
    struct Case {
        const char* name;
        qint64 secondsLeft;
        std::optional<AdaptiveColor> expected;
    };
    // Whole minutes cut off would misplace three of these: -1 second would count as 0 and not be
    // overdue, 14:30 would still be critical like 14:00, and 59:30 would stay below the hour, yet
    // it already has no tint.
    const Case cases[] = {
        {"one second past", -1, DeadlineTint::overdue()},
        {"exactly now", 0, DeadlineTint::critical()},
        {"14 minutes", 14 * 60, DeadlineTint::critical()},
        {"14 minutes 30", 14 * 60 + 30, SemanticColor::warning()},
        {"59 minutes 30", 59 * 60 + 30, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DeadlineTint::color(now.addSecs(c.secondsLeft), now), c.expected);
    }
}

TEST(DomainColorsTest, TimelineMarkersAndPriorityBadge)
{
    EXPECT_EQ(timelineMarkerForeground(TimelineMarkerTone::meeting, ColorScheme::dark),
              hexColor(0xD5F5F0));
    EXPECT_EQ(timelineMarkerForeground(TimelineMarkerTone::spiritualRoutine, ColorScheme::light),
              hexColor(0x4A3411));
    PriorityBadge badge(PriorityLevel::high, false);
    EXPECT_EQ(badge.textColor(), SemanticColor::warning());
    // The level stays the same, so the new text colour comes from the flag alone.
    badge.setPriority(PriorityLevel::high, true);
    EXPECT_EQ(badge.textColor(), TaskCardSurfaceColor::selectedForeground());
    EXPECT_EQ(priorityTitle(PriorityLevel::medium), QStringLiteral("Média"));
}
