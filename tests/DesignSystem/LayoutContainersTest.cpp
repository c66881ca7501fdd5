/*
 * Exercises the layout containers on real widgets: wrapping lines, the adaptive grid and its
 * creation card, the detail split, page padding and keyboard order. Pure calculations are checked
 * with plain numbers, while the widget tests set a size and read back geometry, visibility or
 * focus order. The rebuild test reads its results before the event loop turns, since showing the
 * controls at once is the behaviour it checks.
 */
#include "DesignSystem/Layout/AdaptiveGrid.h"
#include "DesignSystem/Layout/AppDetailSplitView.h"
#include "DesignSystem/Layout/CatalogCreationCard.h"
#include "DesignSystem/Layout/FlowLayout.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Layout/PageContainer.h"
#include "DesignSystem/Layout/TabChain.h"
#include "DesignSystem/Rules/AdaptiveGridColumns.h"
#include "KeyboardOrder.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace DesignSystem;

TEST(LayoutContainersTest, FlowLayoutWrapsItsItems)
{
    const QList<QSizeF> three(3, QSizeF(40, 20));
    // Two items take 40 + 8 + 40 = 88; a third would need 136 and exceed 100, so it wraps and the
    // height becomes 20 + 8 + 20 = 48.
    EXPECT_EQ(FlowLayout::flowSize(three, 100, 8), QSizeF(88, 48));
    EXPECT_EQ(FlowLayout::placements(three, QRectF(0, 0, 100, 100), 8),
              (QList<QPointF>{{0, 0}, {48, 0}, {0, 28}}));
    // An item wider than the line stays on the first line, and the reported width is capped at the
    // 100 available.
    EXPECT_EQ(FlowLayout::flowSize({QSizeF(150, 30)}, 100, 8), QSizeF(100, 30));
    // With no width limit nothing wraps: 3 * 40 + 2 * 8 = 136.
    EXPECT_EQ(FlowLayout::flowSize(three, std::nullopt, 8), QSizeF(136, 20));
    EXPECT_EQ(FlowLayout::flowSize({}, 100, 8), QSizeF(0, 0));
}

// Right to left (a Hebrew line) the first item stands at the right edge, the next to its left,
// and a wrapped line starts at the right again.
TEST(LayoutContainersTest, FlowLayoutRunsFromTheRightInARightToLeftWidget)
{
    QWidget line;
    line.setLayoutDirection(Qt::RightToLeft);
    auto* flow = new FlowLayout(8, &line);
    QList<QWidget*> words;
    for (int index = 0; index < 3; ++index) {
        auto* word = new QWidget;
        word->setFixedSize(40, 20);
        flow->addWidget(word);
        words << word;
    }
    // The widget is never shown, so the layout is run by hand here, and again after the direction
    // changes.
    flow->setGeometry(QRect(0, 0, 100, 100));
    EXPECT_EQ(words[0]->geometry(), QRect(60, 0, 40, 20));
    EXPECT_EQ(words[1]->geometry(), QRect(12, 0, 40, 20));
    EXPECT_EQ(words[2]->geometry(), QRect(60, 28, 40, 20));
    line.setLayoutDirection(Qt::LeftToRight);
    flow->setGeometry(QRect(0, 0, 100, 100));
    EXPECT_EQ(words[0]->geometry(), QRect(0, 0, 40, 20));
}

// The count is the whole part of (width + 16) / 216, and at least 1. At 415 that is one column,
// capped at 300; at 416 it is two of exactly 200; at 650, three of (650 - 32) / 3 = 206. A width
// of 100 still gets one column, narrower than the minimum.
TEST(LayoutContainersTest, AdaptiveColumnsFitTheWidth)
{
    struct Case {
        double width;
        AdaptiveGridColumns expected;
    };
    // Tiles of 200 to 300 points, 16 apart.
    const Case cases[] = {
        {100, {1, 100}}, {415, {1, 300}}, {416, {2, 200}}, {650, {3, 206}}, {1000, {4, 238}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(AdaptiveGridColumns::make(c.width, 200, 300, 16), c.expected);
    }
}

TEST(LayoutContainersTest, GridKeepsCellsByIdAndEndsWithTheCreationTile)
{
    int made = 0;
    // Counts the cells built, so a cell made again for an id already present would show in the
    // total.
    AdaptiveGrid grid(100, 200, 10, [&made](const QString& id) {
        ++made;
        return new QLabel(id);
    });
    grid.setCreationCell(new CatalogCreationCard(QStringLiteral("Novo projeto"),
                                                 QStringLiteral("Cria um projeto"), {}));
    EXPECT_EQ(grid.orderedCells().size(), 1); // only the creation tile
    grid.setItems({"a", "b"});
    QWidget* a = grid.cell("a");
    // Reordering keeps the cells of a and b and builds one for c: 2 + 1 = 3 made, with the same
    // pointer for a.
    grid.setItems({"b", "a", "c"});
    EXPECT_EQ(grid.cell("a"), a);
    EXPECT_EQ(made, 3);
    EXPECT_TRUE(qobject_cast<CatalogCreationCard*>(grid.orderedCells().last()));
    grid.show();
    grid.resize(230, grid.heightForWidth(230));
    // Two columns of at least 100 with a gap of 10 need 210 and three need 320, so 230 gives two,
    // and the third cell opens the second row.
    EXPECT_EQ(grid.columns().count, 2);
    EXPECT_EQ(grid.orderedCells()[2]->geometry().topLeft(),
              QPoint(0, grid.orderedCells()[0]->height() + 10));
}

TEST(LayoutContainersTest, CreationCardRunsItsActionFromMouseAndKeyboard)
{
    int runs = 0;
    CatalogCreationCard card(QStringLiteral("Nova tag"), QStringLiteral("Cria uma tag"),
                             [&runs] { ++runs; });
    card.resize(200, CatalogCreationCard::cardHeight);
    QTest::mouseClick(&card, Qt::LeftButton);
    QTest::keyClick(&card, Qt::Key_Return);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(card.height(), 132);
}

TEST(LayoutContainersTest, SplitViewResizesWithinItsLimits)
{
    AppDetailSplitView split(420, true, new QWidget, new QWidget);
    split.resize(1000, 600);
    split.show();
    EXPECT_EQ(split.splitGeometry().detailWidth, 420);
    EXPECT_TRUE(split.resizeHandle()->isVisible());
    split.resize(900, 600);
    // A negative offset widens the detail: 420 + 280 = 700, held to 900 - 421 = 479.
    split.endDragResize(-280); // proposes 700
    EXPECT_EQ(split.settledDetailWidth(), 479);
    // Starts from the 479 just settled, not from 420, so the order of the two drags matters: 479 -
    // 279 = 200, raised to the minimum of 360.
    split.endDragResize(279); // proposes 200
    EXPECT_EQ(split.settledDetailWidth(), 360);

    split.resize(1200, 600);
    split.setIdealWidth(610);
    // One step up from 610 stops at the fixed maximum of 620, although a width of 1200 would leave
    // room for 779.
    split.adjustDetailWidth(1);
    EXPECT_EQ(split.settledDetailWidth(), 620);

    // Below 781 both panes can't keep their minimum widths, so the detail covers the content and
    // there is no divider to drag.
    split.resize(700, 600);
    EXPECT_TRUE(split.splitGeometry().detailCoversContent);
    EXPECT_FALSE(split.resizeHandle()->isVisible());
}

TEST(LayoutContainersTest, PageContainerPadsItsContentAndScrollsOnlyWhenAsked)
{
    auto* content = new QLabel(QStringLiteral("Conteúdo"));
    PageContainer page(false, content);
    page.resize(400, 300);
    page.show();
    EXPECT_EQ(page.scrollArea(), nullptr);
    EXPECT_EQ(content->geometry().topLeft(), QPoint(20, 20));
    // The padding is 20 on both sides: 400 - 2 * 20 = 360.
    EXPECT_EQ(content->width(), 360);

    PageContainer scrolling(true, new QLabel(QStringLiteral("Longo")));
    EXPECT_NE(scrolling.scrollArea(), nullptr);
}

// Rows rebuilt into a layout on screen: a column of rows, a strip of chips, rows of nested
// layouts, and a rebuild that returns early. Right after the rebuild, before the event loop turns,
// each added control is shown, Tab reaches it and a screen reader meets it in the order it was
// added; one hidden on purpose stays hidden.
TEST(LayoutContainersTest, ControlsAddedToALayoutOnScreenShowAtOnce)
{
    struct Case {
        const char* name;
        std::function<QLayout*(QWidget&)> make;
        std::function<void(QLayout&, QWidget*)> add;
        bool earlyReturn = false;
    };
    const auto addWidget = [](QLayout& layout, QWidget* control) { layout.addWidget(control); };
    const Case cases[] = {
        {"column", [](QWidget& owner) { return new QVBoxLayout(&owner); }, addWidget},
        {"chips", [](QWidget& owner) { return new FlowLayout(6, &owner); }, addWidget},
        {"nested rows", [](QWidget& owner) { return new QVBoxLayout(&owner); },
         [](QLayout& layout, QWidget* control) {
             // The control sits in a child layout here, so the outer layout holds no widget item
             // for it and showing it means going down into nested layouts.
             auto* row = new QHBoxLayout;
             row->addWidget(control);
             static_cast<QVBoxLayout&>(layout).addLayout(row);
         }},
        {"one hidden on purpose, early return",
         [](QWidget& owner) { return new QVBoxLayout(&owner); }, addWidget, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        QLayout* layout = c.make(window);
        window.show();
        const QStringList names{QStringLiteral("Um"), QStringLiteral("Dois"),
                                QStringLiteral("Três")};
        QList<QPushButton*> buttons;
        const auto rebuild = [&] {
            // Works through its scope: the buttons are still hidden inside the loop and become
            // visible when this object is destroyed. It has to live until the last button is
            // added, and it covers the early return as well.
            const ShowsLaidOutChildren showsAdded(*layout);
            for (const QString& name : names) {
                auto* button = new QPushButton(name);
                // Whether a push button takes Tab focus by default depends on the platform, so the
                // policy is set explicitly.
                button->setFocusPolicy(Qt::StrongFocus);
                buttons << button;
                c.add(*layout, button);
                EXPECT_FALSE(button->isVisible()) << "a layout alone shows it a turn later";
                // An explicit hide() is what marks the button as hidden on purpose, unlike the
                // others, which have simply not been shown yet.
                if (c.earlyReturn && name == names.front())
                    button->hide();
            }
            if (c.earlyReturn)
                return;
        };
        rebuild();
        // The focus chain is a ring, so the walk ends when it comes back to the window. Hidden
        // widgets are in it too, hence the visibility check.
        QStringList tabbed;
        for (QWidget* next = window.nextInFocusChain(); next != &window;
             next = next->nextInFocusChain())
            if ((next->focusPolicy() & Qt::TabFocus) && next->isVisible())
                tabbed << KeyboardOrder::controlName(next);
        // Leaves out the first name, whose button was hidden.
        const QStringList shown = c.earlyReturn ? names.mid(1) : names;
        EXPECT_EQ(tabbed, shown);
        EXPECT_EQ(KeyboardOrder::readingOrder(&window), shown);
        EXPECT_EQ(buttons.front()->isVisible(), !c.earlyReturn);
    }
}

// Controls made in one order and chained in another: Tab follows the chain, and Shift+Tab the
// same chain back.
TEST(LayoutContainersTest, TabFollowsTheChainedOrderNotTheOrderOfMaking)
{
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    QList<QPushButton*> made;
    for (const char* name : {"Lista", "Buscar", "Boletim"}) {
        auto* button = new QPushButton(QString::fromUtf8(name));
        button->setFocusPolicy(Qt::StrongFocus);
        column->addWidget(button);
        made << button;
    }
    // The exact reverse of the order of making, so the default focus order can't pass for the
    // chained one.
    chainTabOrder({made[2], made[1], made[0]});
    window.show();
    QApplication::setActiveWindow(&window);
    // Keyboard focus moves between controls only in an active window, so the key presses wait for
    // it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    EXPECT_EQ(KeyboardOrder::tabRing(made[2]), (QStringList{"Boletim", "Buscar", "Lista"}));
    EXPECT_EQ(KeyboardOrder::tabRing(made[0], Qt::ShiftModifier),
              (QStringList{"Lista", "Buscar", "Boletim"}));
}
