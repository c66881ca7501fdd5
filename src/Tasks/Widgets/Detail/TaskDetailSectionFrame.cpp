/*
 * Draws a rounded card around a header button and a content widget, and reports clicks on the
 * header. A click changes nothing here by itself: it passes the wanted state to the callback, and
 * the content moves once setExpanded() is called. The content's own visibility is the sole record
 * of the state, so there is no flag to keep in step.
 */
#include "Tasks/Widgets/Detail/TaskDetailSectionFrame.h"

#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

// The header's symbol, drawn in the secondary colour of the current appearance.
QIcon sectionSymbolIcon(const QString& systemImage, const QWidget& widget)
{
    // 28 pixels at ratio 2 make a 14 by 14 point icon, so the 12 point symbol at (1, 1) keeps one
    // point of margin on each side.
    QPixmap pixmap(QSize(28, 28));
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    paintSymbol(painter, QRectF(1, 1, 12, 12), systemImage,
                SystemColor::secondaryLabel().resolve(&widget));
    return QIcon(pixmap);
}

} // namespace

TaskDetailSectionFrame::TaskDetailSectionFrame(const QString& title, const QString& systemImage,
                                               QWidget* content,
                                               std::function<void(bool)> setExpanded,
                                               QWidget* parent)
    : QWidget(parent), m_header(new QToolButton), m_content(content), m_systemImage(systemImage)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(10);
    m_header->setText(title);
    m_header->setAccessibleName(title);
    m_header->setIcon(sectionSymbolIcon(systemImage, *this));
    m_header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_header->setAutoRaise(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_header->setFont(textFont(TextStyle::headline, QFont::DemiBold));
    m_header->setCursor(Qt::PointingHandCursor);
    // The expansion shows as the content's visibility, not as a pressed button.
    connect(m_header, &QToolButton::clicked, this, [this, setExpanded = std::move(setExpanded)] {
        setExpanded(!m_content->isVisibleTo(this));
    });
    layout->addWidget(m_header, 0, Qt::AlignLeft);
    layout->addWidget(content);
}

void TaskDetailSectionFrame::setExpanded(bool expanded)
{
    m_content->setVisible(expanded);
}

// isVisibleTo() disregards hidden ancestors, so an expanded section still counts as expanded while
// the inspector around it is hidden.
bool TaskDetailSectionFrame::isExpanded() const
{
    return m_content->isVisibleTo(this);
}

void TaskDetailSectionFrame::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The icon's colour is baked into its pixmap, so it has to be drawn again; paintEvent()
    // resolves its own colours at each paint.
    if (event->type() == QEvent::PaletteChange)
        m_header->setIcon(sectionSymbolIcon(m_systemImage, *this));
}

void TaskDetailSectionFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // Half a point of inset keeps the 1-wide outline inside the widget; without it the outer half
    // of the stroke would be clipped.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    painter.fillPath(shape, SystemColor::controlBackground().resolve(this));
    painter.setPen(QPen(SystemColor::separator().resolve(this), 1));
    painter.drawPath(shape);
}
