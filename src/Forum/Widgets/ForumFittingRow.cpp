/*
 * Switches one box layout between horizontal and vertical as the width or the set of shown
 * controls changes. Both resizes and layout requests lead to arrange, which measures the controls
 * recorded by addWidget. The layout's direction is the only record of the current state, and
 * isStacked reads it back.
 */
#include "Forum/Widgets/ForumFittingRow.h"

#include <QBoxLayout>
#include <QEvent>
#include <QResizeEvent>

ForumFittingRow::ForumFittingRow(int rowSpacing, int columnSpacing, QWidget* parent)
    : QWidget(parent), m_rowSpacing(rowSpacing), m_columnSpacing(columnSpacing),
      m_layout(new QBoxLayout(QBoxLayout::LeftToRight, this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    // Must match the initial direction, because arrange leaves the spacing alone until the
    // direction changes.
    m_layout->setSpacing(rowSpacing);
    m_layout->setSizeConstraint(QLayout::SetNoConstraint);
    m_layout->addStretch();
}

void ForumFittingRow::addWidget(QWidget* control)
{
    // Inserted before the trailing stretch, which has to stay last to keep the controls at the
    // leading edge.
    m_layout->insertWidget(m_layout->count() - 1, control, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_controls.push_back(control);
}

bool ForumFittingRow::isStacked() const
{
    return m_layout->direction() == QBoxLayout::TopToBottom;
}

QSize ForumFittingRow::minimumSizeHint() const
{
    int widest = 0;
    for (const QWidget* control : m_controls)
        if (!control->isHidden())
            widest = std::max(widest, control->sizeHint().width());
    return {widest, m_layout->minimumSize().height()};
}

void ForumFittingRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange(event->size().width());
}

bool ForumFittingRow::event(QEvent* event)
{
    // A control shown or hidden changes what the row needs.
    if (event->type() == QEvent::LayoutRequest)
        arrange(width());
    return QWidget::event(event);
}

void ForumFittingRow::arrange(int width)
{
    int row = 0;
    int shown = 0;
    // isHidden looks at the control's own flag; isVisible would also be false while the row itself
    // is not on screen yet.
    for (const QWidget* control : m_controls)
        if (!control->isHidden()) {
            row += control->sizeHint().width();
            ++shown;
        }
    // Widths 100, 80 and 60 with a spacing of 8 need 256; hiding the last brings it to 188. With
    // none shown the gap count stays at zero.
    row += std::max(0, shown - 1) * m_rowSpacing;
    const bool fits = row <= width;
    const auto direction = fits ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    // Changing the direction posts another layout request, which comes back here and ends at this
    // return.
    if (m_layout->direction() == direction)
        return;
    m_layout->setDirection(direction);
    m_layout->setSpacing(fits ? m_rowSpacing : m_columnSpacing);
}
