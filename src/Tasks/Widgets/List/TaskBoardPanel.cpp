#include "Tasks/Widgets/List/TaskBoardPanel.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QPainter>
#include <QVBoxLayout>

using namespace DesignSystem;

TaskBoardPanel::TaskBoardPanel(QWidget* parent) : QWidget(parent)
{
    setAccessibleDescription(notBuiltYet);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void TaskBoardPanel::setContent(QWidget* content)
{
    if (content == m_content)
        return;
    if (m_content) {
        layout()->removeWidget(m_content);
        m_content->hide();
    }
    m_content = content;
    setAccessibleDescription(content ? QString() : notBuiltYet);
    if (content) {
        layout()->addWidget(content);
        content->show();
    }
    update();
}

void TaskBoardPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    constexpr qreal radius = 18;
    fillRounded(painter, rect(), radius,
                faded(BrandColor::sidebarChromeSurface().resolve(this), 0.3));
    strokeInside(painter, rect(), radius, faded(SystemColor::separator().resolve(this), 0.35), 0.5);
    if (m_content)
        return;
    painter.setFont(textFont(TextStyle::body));
    painter.setPen(SystemColor::secondaryLabel().resolve(this));
    painter.drawText(rect(), Qt::AlignCenter, notBuiltYet);
}
