/*
 * Sizes a scroll area's content by hand: an event filter on the viewport and the content leads to
 * fit(), which asks the layout for its height at the current width. The fitter is a child of the
 * scroll area and lives as long as it does.
 */
#include "Bible/Widgets/Components/BibleFittedScroll.h"

#include "DesignSystem/Layout/ClearScrollArea.h"

#include <QEvent>
#include <QLayout>
#include <QScrollArea>

QScrollArea* BibleFittedScroll::make(QWidget* content)
{
    QScrollArea* scroll =
        DesignSystem::clearScrollArea(content, DesignSystem::ScrollDirections::vertical);
    // Qt's own resizing would work against the sizes that fit() sets.
    scroll->setWidgetResizable(false);
    new BibleFittedScroll(scroll, content);
    return scroll;
}

BibleFittedScroll::BibleFittedScroll(QScrollArea* scroll, QWidget* content)
    : QObject(scroll), m_scroll(scroll), m_content(content)
{
    scroll->viewport()->installEventFilter(this);
    content->installEventFilter(this);
    fit();
}

bool BibleFittedScroll::eventFilter(QObject* watched, QEvent* event)
{
    const bool viewportResized = watched == m_scroll->viewport() && event->type() == QEvent::Resize;
    const bool contentChanged = watched == m_content && event->type() == QEvent::LayoutRequest;
    if (viewportResized || contentChanged) {
        // Brings the pending layout up to date first, so that fit() measures the changed content.
        if (contentChanged)
            m_content->layout()->activate();
        fit();
    }
    return false;
}

void BibleFittedScroll::keepReadable(QScrollArea* scroll)
{
    scroll->widget()->setMaximumWidth(readableWidth);
    scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void BibleFittedScroll::fit()
{
    // With a viewport of 1200 by 700 and a cap of 960, content that needs 500 px becomes 960 by
    // 700, and content that needs 1500 becomes 960 by 1500 and scrolls.
    const int width = std::min(m_scroll->viewport()->width(), m_content->maximumWidth());
    const int height = std::max(m_content->layout()->totalHeightForWidth(width),
                                m_scroll->viewport()->height());
    if (m_content->size() != QSize(width, height))
        m_content->resize(width, height);
}
