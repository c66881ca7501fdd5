#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

TEST(BibleSidebarLabels, ClearingASectionDeletesEveryWidgetOfItsNestedLayoutsOnce)
{
    QWidget section;
    auto* column = new QVBoxLayout(&section);
    QPointer<QLabel> top = new QLabel(QStringLiteral("Gênesis"));
    column->addWidget(top);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    QPointer<QLabel> inRow = new QLabel(QStringLiteral("1:1"));
    row->addWidget(inRow);
    auto* deeper = new QVBoxLayout;
    row->addLayout(deeper);
    QPointer<QLabel> deepest = new QLabel(QStringLiteral("בְּרֵאשִׁית"));
    deeper->addWidget(deepest);

    BibleSidebarLabels::clear(*column);

    EXPECT_EQ(column->count(), 0);
    EXPECT_TRUE(top.isNull());
    EXPECT_TRUE(inRow.isNull());
    EXPECT_TRUE(deepest.isNull()) << "a nested layout's widgets belong to the section";
    EXPECT_TRUE(section.findChildren<QWidget*>().isEmpty());
}

TEST(BibleSidebarLabels, AWrappingLabelStillAsksForItsHeightAtAWidth)
{
    const std::unique_ptr<QLabel> wrapping(BibleSidebarLabels::note(QStringLiteral("Explicação")));
    EXPECT_TRUE(wrapping->wordWrap());
    EXPECT_TRUE(wrapping->sizePolicy().hasHeightForWidth());
}
