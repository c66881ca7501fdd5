/*
 * Checks the screen header and two things that go with it, the tracking control's presentation and
 * the metric tile. The arrangement rule is tested first as plain arithmetic on widths, then
 * through real headers that are resized and whose actions change. The tracking and colour tests
 * compare values without showing a widget, and the last test reads a tile through Qt's
 * accessibility interface.
 */
#include "DesignSystem/Controls/ScreenHeader.h"
#include "DesignSystem/Controls/MetricTile.h"
#include "DesignSystem/Rules/ScreenHeaderArrangement.h"
#include "DesignSystem/Rules/TrackingControlPresentation.h"
#include "DesignSystem/Theme/BrandFonts.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/SemanticColor.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace DesignSystem;

TEST(ScreenHeaderTest, ArrangementFollowsTheWidth)
{
    // In the expected pair the first flag puts the actions below and the second the subtitle. At
    // 450 the three widths need 200 + 150 + 150 = 500, so the subtitle gives way and 350 fits; at
    // 300 even title and actions need 350, so the actions go down. The last two rows show that
    // spacing counts: 200 + 100 does not fit in 300 but does in 320.
    struct Case {
        const char* name;
        double width, title, subtitle, actions;
        ScreenHeaderArrangement expected;
    };
    const Case cases[] = {
        {"all in one row", 800, 200, 100, 150, {false, false}},
        {"subtitle under the title to keep the actions beside", 450, 200, 150, 150, {false, true}},
        {"actions under the title", 300, 200, 0, 150, {true, false}},
        {"no actions: subtitle beside while it fits", 320, 200, 100, 0, {false, false}},
        {"no actions: subtitle under", 300, 200, 100, 0, {false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ScreenHeaderArrangement::make(c.width, c.title, c.subtitle, c.actions),
                  c.expected);
    }
}

TEST(ScreenHeaderTest, NarrowHeaderMovesItsActionsUnderTheTitleAndShrinksALongTitle)
{
    auto* actions = new QPushButton(QStringLiteral("Nova tarefa"));
    ScreenHeader header(QStringLiteral("Hoje"), {.systemImage = QStringLiteral("sun.max"),
                                                 .subtitle = QStringLiteral("3 tarefas"),
                                                 .actions = actions});
    // Qt holds back the resize event of a hidden widget, so the header is shown first and each
    // resize below lays it out at once.
    header.show();
    header.resize(900, header.heightForWidth(900));
    EXPECT_FALSE(header.arrangement().actionsBelow);
    const int wideHeight = header.height();
    header.resize(140, header.heightForWidth(140));
    EXPECT_TRUE(header.arrangement().actionsBelow);
    EXPECT_GT(header.height(), wideHeight);
    // Once below the title, the actions take the header's full width.
    EXPECT_EQ(actions->geometry().width(), 140);

    ScreenHeader longTitle(QStringLiteral("Um título muito longo para caber inteiro"));
    const int full = BrandFonts::serifTitle().pixelSize();
    longTitle.show();
    longTitle.resize(120, 60);
    // The title shrinks to fit but stops at 78% of its full size: a full size of 30 would stop at
    // 23.
    EXPECT_GE(longTitle.titleFont().pixelSize(), qRound(full * 0.78));
    EXPECT_LT(longTitle.titleFont().pixelSize(), full);
}

TEST(ScreenHeaderTest, AnActionShownOrHiddenLaysTheActionsOutAgain)
{
    auto* actions = new QWidget;
    auto* row = new QHBoxLayout(actions);
    row->setContentsMargins(0, 0, 0, 0);
    auto* organize = new QPushButton(QStringLiteral("Organizar dia"));
    auto* picker = new QPushButton(QStringLiteral("Timeline  Quadro  Lista"));
    row->addWidget(organize);
    row->addWidget(picker);
    // Hidden before the header is built, so the header first measures a row that holds the picker
    // alone.
    organize->hide();
    ScreenHeader header(QStringLiteral("Hoje"),
                        {.subtitle = QStringLiteral("quinta-feira"), .actions = actions});
    header.resize(900, header.heightForWidth(900));
    header.show();
    // Going shown, hidden, shown makes the row grow, shrink and grow again, so a width kept from
    // an earlier step would fail a later one.
    for (const bool shown : {true, false, true}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        organize->setVisible(shown);
        // Showing or hiding a child only posts a layout request; the sizes below are stale until
        // the event loop has handled it.
        QCoreApplication::processEvents();
        EXPECT_EQ(actions->size(), actions->sizeHint());
        // QRect's right edge is the last pixel inside, so actions flush with a header 900 wide end
        // at 899.
        EXPECT_EQ(actions->geometry().right(), header.width() - 1);
        EXPECT_GE(picker->width(), picker->sizeHint().width());
        // The row layout skips a hidden button, so its width means nothing then.
        if (shown) {
            EXPECT_GE(organize->width(), organize->sizeHint().width());
        }
    }
}

TEST(ScreenHeaderTest, AnEmptyStatusTakesNoSpace)
{
    // A status that is given but empty must measure like one left out, while a real text makes the
    // header taller at the same width.
    ScreenHeader withEmpty(QStringLiteral("Hoje"), {.status = QString()});
    ScreenHeader without(QStringLiteral("Hoje"));
    ScreenHeader with(QStringLiteral("Hoje"), {.status = QStringLiteral("Salvo")});
    EXPECT_EQ(withEmpty.heightForWidth(600), without.heightForWidth(600));
    EXPECT_GT(with.heightForWidth(600), without.heightForWidth(600));
}

TEST(ScreenHeaderTest, TrackingStatesFromTheSettings)
{
    // With no settings the state is unavailable. The second flag makes the state private even
    // while the first is on, and the action text still offers to pause, as it does in the active
    // state.
    struct Case {
        std::optional<TrackingSettings> settings;
        TrackingState state;
        const char* badge;
        const char* action;
        const AdaptiveColor& color;
    };
    const Case cases[] = {
        {std::nullopt, TrackingState::unavailable, "Preparando", "Rastreamento indisponível",
         SemanticColor::danger()},
        {TrackingSettings{true, false}, TrackingState::active, "Ativo", "Pausar gravação",
         SemanticColor::success()},
        {TrackingSettings{false, false}, TrackingState::paused, "Pausado", "Retomar gravação",
         SemanticColor::warning()},
        {TrackingSettings{true, true}, TrackingState::privateMode, "Privado", "Pausar gravação",
         SemanticColor::danger()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.badge);
        const auto presentation = TrackingControlPresentation::make(c.settings);
        // The state is compared on its own because the colour cannot tell them all apart:
        // unavailable and private share the danger colour.
        EXPECT_EQ(presentation.state, c.state);
        EXPECT_EQ(presentation.look().badgeText, QString::fromUtf8(c.badge));
        // The expected texts are plain char strings with accented letters, so they are decoded as
        // UTF-8 before the comparison.
        EXPECT_EQ(presentation.actionText(), QString::fromUtf8(c.action));
        EXPECT_EQ(presentation.look().color, c.color);
        EXPECT_EQ(presentation.hasSettings, c.settings.has_value());
    }
    EXPECT_EQ(TrackingControlPresentation::make(std::nullopt).look().indicatorSize, 8);
    EXPECT_EQ(TrackingControlPresentation::make(std::nullopt).look().indicatorSymbol,
              QStringLiteral("hourglass"));
}

TEST(ScreenHeaderTest, AMetricTileWithoutIconColourUsesTheAccent)
{
    // No icon colour is passed, so the tile has to fall back to the brand accent.
    MetricTile tile(QStringLiteral("Tags"), QStringLiteral("12"), QStringLiteral("tag"));
    EXPECT_EQ(tile.iconColor(), BrandAccent::color());
}

// A screen reader reads a tile as its figure, not as a frame.
TEST(ScreenHeaderTest, AMetricTileReadsAsItsFigure)
{
    MetricTile tile(QStringLiteral("Tags"), QStringLiteral("12"), QStringLiteral("tag"));
    // The value changes before the name is read, so a name fixed at construction would still say
    // 12. The spoken name joins title and current value as "Tags: 13".
    tile.setValue(QStringLiteral("13"));
    QAccessibleInterface* figure = QAccessible::queryAccessibleInterface(&tile);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->role(), QAccessible::StaticText);
    EXPECT_EQ(figure->text(QAccessible::Name), QStringLiteral("Tags: 13"));
}
