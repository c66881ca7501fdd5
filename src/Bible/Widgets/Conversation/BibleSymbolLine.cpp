/*
 * Puts a symbol and a text side by side in a plain widget, sizing the symbol from the text style
 * so that the two grow together.
 */
#include "Bible/Widgets/Conversation/BibleSymbolLine.h"

#include "Bible/Widgets/Components/BibleWrappedText.h"
#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"

#include <QHBoxLayout>

namespace BibleSymbolLine {

QWidget* make(const QString& symbol, const QString& text, DesignSystem::TextStyle style,
              QFont::Weight weight, const DesignSystem::AdaptiveColor& color, bool wraps)
{
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    // The fraction is cut off: a style size of 11 at a scale of 1.5 gives 16.
    const int size = int(DesignSystem::textStyleSize(style) * DesignSystem::textScale());
    // Aligned to the top, so the symbol stays beside the first line when the text wraps.
    row->addWidget(new DesignSystem::SymbolLabel(symbol, color, size), 0, Qt::AlignTop);
    // A wrapping label takes the remaining width, from which its height follows; the other keeps
    // its natural width.
    if (wraps)
        row->addWidget(BibleWrappedText::label(text, style, weight, color), 1);
    else
        row->addWidget(BibleSidebarLabels::label(text, style, weight, color));
    line->setAccessibleName(text);
    return line;
}

} // namespace BibleSymbolLine
