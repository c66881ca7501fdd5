#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"

#include "Bible/Widgets/Components/BibleWrappedText.h"

#include <QHBoxLayout>
#include <QProgressBar>

namespace BibleSidebarLabels {

DesignSystem::TintedLabel* label(const QString& text, DesignSystem::TextStyle style,
                                 QFont::Weight weight, const DesignSystem::AdaptiveColor& color)
{
    auto* made = new DesignSystem::TintedLabel(text, DesignSystem::textFont(style, weight), color);
    // Inside a button a label would take the button's text role and lose its colour.
    made->setForegroundRole(QPalette::WindowText);
    return made;
}

QFont monospacedCaption(DesignSystem::TextStyle style, QFont::Weight weight)
{
    return DesignSystem::monospacedFont(
        DesignSystem::textStyleSize(style) * DesignSystem::textScale(), weight);
}

QWidget* loadingLine(const QString& text)
{
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* progress = new QProgressBar;
    progress->setRange(0, 0);
    progress->setFixedSize(16, 16);
    progress->setTextVisible(false);
    progress->setAccessibleName(text);
    row->addWidget(progress);
    row->addWidget(BibleWrappedText::note(text), 1);
    return line;
}

void clear(QLayout& layout)
{
    while (QLayoutItem* item = layout.takeAt(0)) {
        // A nested layout is its own item; its widgets belong to the outer widget, not to it.
        if (QLayout* nested = item->layout()) {
            clear(*nested);
            delete nested;
            continue;
        }
        delete item->widget();
        delete item;
    }
}

} // namespace BibleSidebarLabels
