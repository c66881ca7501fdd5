/*
 * Checks two layout matters of the sidebar with widgets that are never shown. The first test
 * builds labels at three layout depths under one parent, clears the outer layout and uses guarded
 * pointers to see that the labels are gone. The second lays a wrapping label out at two widths and
 * compares its real height with the height it asks for.
 */
#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"

#include "Bible/Widgets/Components/BibleWrappedText.h"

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
    // The column is installed on the section, so labels added at any depth below it become
    // children of the section. That is why the last check can search the section for leftovers.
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

    // No events are processed after the clear, so the labels must already be destroyed here; a
    // deletion merely posted for later would leave the three pointers set.
    EXPECT_EQ(column->count(), 0);
    EXPECT_TRUE(top.isNull());
    EXPECT_TRUE(inRow.isNull());
    EXPECT_TRUE(deepest.isNull()) << "a nested layout's widgets belong to the section";
    EXPECT_TRUE(section.findChildren<QWidget*>().isEmpty());
}

TEST(BibleSidebarLabels, AWrappingLabelStillAsksForItsHeightAtAWidth)
{
    const QString text = QStringLiteral(
        "Passagens sobre temas, palavras, pessoas ou fatos parecidos, sugeridas e votadas por "
        "leitores. Servem para comparar; não provam uma interpretação.");
    for (const bool isNote : {true, false}) {
        SCOPED_TRACE(isNote ? "note" : "label");
        QWidget panel;
        auto* stack = new QVBoxLayout(&panel);
        stack->setContentsMargins(0, 0, 0, 0);
        QLabel* wrapping = isNote ? BibleWrappedText::note(text)
                                  : BibleWrappedText::label(text, DesignSystem::TextStyle::callout);
        stack->addWidget(wrapping);
        // The stretch takes what is left of the 600 px, so the label is not pulled taller than it
        // asks.
        stack->addStretch(1);
        EXPECT_TRUE(wrapping->wordWrap());
        EXPECT_TRUE(wrapping->sizePolicy().hasHeightForWidth());
        // Narrow it wraps to several lines, wide to one: each time exactly its height at its
        // width, with no gap below it.
        for (const int width : {160, 1600}) {
            panel.resize(width, 600);
            // What the panel's resize event does once shown.
            stack->setGeometry(panel.rect());
            EXPECT_EQ(wrapping->height(), wrapping->heightForWidth(width)) << width;
        }
        EXPECT_GT(wrapping->heightForWidth(160), wrapping->heightForWidth(1600));
    }
}
