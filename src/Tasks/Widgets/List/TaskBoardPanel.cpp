/*
 * Holds one replaceable content widget in a layout without margins and paints the panel behind it,
 * in the order surface, emblem, rim.
 */
#include "Tasks/Widgets/List/TaskBoardPanel.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Icons/BrandImage.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QPainter>
#include <QVBoxLayout>

using namespace DesignSystem;

TaskBoardPanel::TaskBoardPanel(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void TaskBoardPanel::setContent(QWidget* content)
{
    // Deleting the old content also takes it out of the layout, and pointers got earlier from
    // content() die with it. Null leaves the panel empty.
    delete m_content;
    m_content = content;
    if (content)
        layout()->addWidget(content);
    DesignSystem::showLaidOutChildren(*layout());
}

void TaskBoardPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    constexpr qreal radius = 18;
    fillRounded(painter, rect(), radius,
                faded(BrandColor::sidebarChromeSurface().resolve(this), 0.3));
    {
        // The emblem shows through faintly behind the columns.
        painter.save();
        // The clip and any painter changes made for the emblem end at restore, before the rim is
        // drawn. With 42 off each side, a panel of 500 by 400 gives the emblem 416 by 316.
        painter.setClipRect(rect());
        BrandImage::paint(painter, QRectF(rect()).adjusted(42, 42, -42, -42), BrandImage::watermark,
                          0.05);
        painter.restore();
    }
    strokeInside(painter, rect(), radius, faded(SystemColor::separator().resolve(this), 0.35), 0.5);
}
