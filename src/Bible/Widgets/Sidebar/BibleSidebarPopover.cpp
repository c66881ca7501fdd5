/*
 * Puts one content widget in a frameless popup, places it against its anchor and paints its plain
 * background and border. Callers that keep a QPointer to their open popover go through replace,
 * which closes the old one, stores the new one in that pointer and shows it. Every way of hiding
 * ends in close(), and that is what triggers the deletion.
 */
#include "Bible/Widgets/Sidebar/BibleSidebarPopover.h"

#include "DesignSystem/Controls/PopoverAnchoring.h"
#include "DesignSystem/Controls/PopoverFocus.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// A screen reader meets the popover as a dialog, not as a bare pane.
QAccessibleInterface* dialogInterface(const QString& className, QObject* object)
{
    // Qt offers the factory objects of other classes too; nullptr leaves those to the other
    // factories.
    if (className != u"BibleSidebarPopover" || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
}

} // namespace

BibleSidebarPopover::BibleSidebarPopover(QWidget* content, const QString& accessibleName,
                                         QWidget* parent)
    : QWidget(parent, Qt::Popup), m_content(content)
{
    // A function-local static, so the factory is installed once, when the first popover is built.
    static const bool installed = [] {
        QAccessible::installFactory(dialogInterface);
        return true;
    }();
    Q_UNUSED(installed);
    setAttribute(Qt::WA_DeleteOnClose);
    setAccessibleName(accessibleName);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
}

void BibleSidebarPopover::showBeside(QWidget* anchor)
{
    // The popup takes its content's size before it is placed, and its place before it is shown.
    adjustSize();
    auto* anchoring = new DesignSystem::PopoverAnchoring(
        this, anchor, anchor->rect(), DesignSystem::PopoverPlacement::Horizontal::centred);
    anchoring->place();
    show();
    // A popover of text alone takes the keyboard itself, so Escape reaches it.
    DesignSystem::focusFirstField(*this);
}

void BibleSidebarPopover::replace(QPointer<BibleSidebarPopover>& open, QWidget* content,
                                  const QString& accessibleName, QWidget* anchor, QWidget* owner)
{
    if (open)
        open->close();
    open = new BibleSidebarPopover(content, accessibleName, owner);
    open->showBeside(anchor);
}

void BibleSidebarPopover::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit closed();
    // A popup can be hidden without being closed, and WA_DeleteOnClose acts only on a close.
    close();
}

void BibleSidebarPopover::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(DesignSystem::SystemColor::separator().resolve(this));
    // The one-pixel pen adds a pixel to the right and bottom: a popup 200 wide needs a rectangle
    // 199 wide, or those edges are clipped.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

#include "moc_BibleSidebarPopover.cpp"
