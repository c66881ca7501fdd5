/*
 * Wraps a content widget in a new, parentless scroll area, which the caller places in its own
 * layout.
 */
#include "DesignSystem/Layout/ClearScrollArea.h"

#include <QScrollArea>

namespace DesignSystem {

QScrollArea* clearScrollArea(QWidget* content, ScrollDirections directions)
{
    const bool sideways = directions == ScrollDirections::both;
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    scroll->setWidgetResizable(!sideways);
    scroll->setHorizontalScrollBarPolicy(sideways ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    // This has to follow setWidget, which switches the content's background filling on; set
    // earlier, it would be undone.
    content->setAutoFillBackground(false);
    return scroll;
}

} // namespace DesignSystem
