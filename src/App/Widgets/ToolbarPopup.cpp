#include "App/Widgets/ToolbarPopup.h"

#include "App/Widgets/PlaceholderPage.h"

#include "DesignSystem/Controls/PopoverAnchoring.h"
#include "DesignSystem/Controls/PopoverFocus.h"
#include "DesignSystem/Controls/ScreenHeader.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

ToolbarPopup::ToolbarPopup(QWidget* content, QWidget* parent)
    : QWidget(parent, Qt::Popup), m_content(content)
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(content);
}

void ToolbarPopup::showBelow(QWidget* anchor)
{
    // A screen reader announces the popover by its content's name, else by its button's.
    const QString name = m_content->accessibleName().isEmpty() ? anchor->accessibleName()
                                                               : m_content->accessibleName();
    setAccessibleName(name.isEmpty() ? anchor->toolTip() : name);
    adjustSize();
    auto* anchoring = new DesignSystem::PopoverAnchoring(
        this, anchor, anchor->rect(), DesignSystem::PopoverPlacement::Horizontal::centred);
    anchoring->place();
    show();
    DesignSystem::focusFirstField(*this);
}

QWidget* ToolbarPopup::placeholder(const QString& title)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new DesignSystem::ScreenHeader(title));
    auto* text = new QLabel(PlaceholderPage::notBuiltYet);
    text->setWordWrap(true);
    text->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(text);
    page->setMinimumWidth(280);
    return page;
}

void ToolbarPopup::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit closed();
    close();
}

void ToolbarPopup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(DesignSystem::SystemColor::separator().resolve(this));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

#include "moc_ToolbarPopup.cpp"
