#include "DesignSystem/Layout/AdaptiveGrid.h"
#include "DesignSystem/Layout/AppDetailSplitView.h"
#include "DesignSystem/Layout/CatalogCreationCard.h"
#include "DesignSystem/Layout/FlowLayout.h"
#include "DesignSystem/Layout/PageContainer.h"
#include "DesignSystem/Rules/AdaptiveGridColumns.h"

#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace DesignSystem;

TEST(LayoutContainersTest, FlowLayoutWrapsItsItems)
{
    const QList<QSizeF> three(3, QSizeF(40, 20));
    EXPECT_EQ(FlowLayout::flowSize(three, 100, 8), QSizeF(88, 48));
    EXPECT_EQ(FlowLayout::placements(three, QRectF(0, 0, 100, 100), 8),
              (QList<QPointF>{{0, 0}, {48, 0}, {0, 28}}));
    EXPECT_EQ(FlowLayout::flowSize({QSizeF(150, 30)}, 100, 8), QSizeF(100, 30));
    EXPECT_EQ(FlowLayout::flowSize(three, std::nullopt, 8), QSizeF(136, 20));
    EXPECT_EQ(FlowLayout::flowSize({}, 100, 8), QSizeF(0, 0));
}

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
    AdaptiveGrid grid(100, 200, 10, [&made](const QString& id) {
        ++made;
        return new QLabel(id);
    });
    grid.setCreationCell(new CatalogCreationCard(QStringLiteral("Novo projeto"),
                                                 QStringLiteral("Cria um projeto"), {}));
    EXPECT_EQ(grid.orderedCells().size(), 1); // only the creation tile
    grid.setItems({"a", "b"});
    QWidget* a = grid.cell("a");
    grid.setItems({"b", "a", "c"});
    EXPECT_EQ(grid.cell("a"), a);
    EXPECT_EQ(made, 3);
    EXPECT_TRUE(qobject_cast<CatalogCreationCard*>(grid.orderedCells().last()));
    grid.show();
    grid.resize(230, grid.heightForWidth(230));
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
    split.endDragResize(-280); // proposes 700
    EXPECT_EQ(split.settledDetailWidth(), 479);
    split.endDragResize(279); // proposes 200
    EXPECT_EQ(split.settledDetailWidth(), 360);

    split.resize(1200, 600);
    split.setIdealWidth(610);
    split.adjustDetailWidth(1);
    EXPECT_EQ(split.settledDetailWidth(), 620);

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
    EXPECT_EQ(content->width(), 360);

    PageContainer scrolling(true, new QLabel(QStringLiteral("Longo")));
    EXPECT_NE(scrolling.scrollArea(), nullptr);
}
