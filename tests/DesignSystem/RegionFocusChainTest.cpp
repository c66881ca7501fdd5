// Tab's ring over a window made of regions.
#include "DesignSystem/Controls/RegionFocusChain.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace DesignSystem;

// A control inside a scroll area is read where the area stands, and among the area's own by its
// place in the content: scrolling one into view, which moves the content up past the controls
// above the area, never sends Tab back over those controls in a loop.
TEST(RegionFocusChainTest, TheRingKeepsItsReadingOrderWhateverTheScroll)
{
    QWidget window;
    window.resize(300, 200);
    auto* column = new QVBoxLayout(&window);
    auto* header = new QPushButton(QStringLiteral("Cabeçalho"));
    column->addWidget(header);
    auto* area = new QScrollArea;
    auto* content = new QWidget;
    auto* rows = new QVBoxLayout(content);
    auto* first = new QPushButton(QStringLiteral("Primeiro"));
    auto* tall = new QWidget;
    tall->setFixedHeight(600);
    tall->setFocusPolicy(Qt::StrongFocus);
    auto* last = new QPushButton(QStringLiteral("Último"));
    rows->addWidget(first);
    rows->addWidget(tall);
    rows->addWidget(last);
    area->setWidget(content);
    area->setWidgetResizable(true);
    column->addWidget(area);
    auto* footer = new QPushButton(QStringLiteral("Rodapé"));
    column->addWidget(footer);
    window.show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    const QList<QWidget*> regions{&window};
    const QList<QWidget*> reading{header, first, tall, last, footer};
    EXPECT_EQ(RegionFocusChain::chain(window, regions), reading);
    for (const int scroll :
         {area->verticalScrollBar()->maximum() / 2, area->verticalScrollBar()->maximum()}) {
        SCOPED_TRACE(scroll);
        area->verticalScrollBar()->setValue(scroll);
        ASSERT_LT(first->mapTo(&window, QPoint()).y(), header->mapTo(&window, QPoint()).y())
            << "the scroll moves the area's first control above the header";
        EXPECT_EQ(RegionFocusChain::chain(window, regions), reading);
    }
}
