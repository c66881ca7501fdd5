/*
 * Builds a framed popup around one content widget, places it by an anchor, shows it and hands it
 * the keyboard. The constructor also registers, once per process, the factory that presents such
 * popups as dialogs. replace() runs the whole cycle: it closes the open popover, makes the next
 * and shows it.
 */
#include "DesignSystem/Controls/AnchoredPopover.h"

#include "DesignSystem/Controls/PopoverAnchoring.h"
#include "DesignSystem/Controls/PopoverFocus.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QVBoxLayout>

namespace DesignSystem {
namespace {

// A dialog, not a bare pane; the factory answers for every class derived from it too.
QAccessibleInterface* dialogInterface(const QString& className, QObject* object)
{
    // Qt asks again with each base class's name, so this exact match also catches derived classes.
    if (className != u"DesignSystem::AnchoredPopover" || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
}

} // namespace

AnchoredPopover::AnchoredPopover(QWidget* content, const QString& accessibleName, QWidget* parent,
                                 int margin)
    : ClosingPopup([this] { emit closed(); }, parent), m_content(content)
{
    static const bool installed = [] {
        QAccessible::installFactory(dialogInterface);
        return true;
    }();
    Q_UNUSED(installed);
    setAccessibleName(accessibleName);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(content);
}

void AnchoredPopover::showBeside(QWidget* anchor)
{
    adjustSize();
    auto* anchoring =
        new PopoverAnchoring(this, anchor, anchor->rect(), PopoverPlacement::Horizontal::centred);
    anchoring->place();
    show();
    // A popover of text alone takes the keyboard itself, so Escape reaches it.
    focusFirstField(*this);
}

void AnchoredPopover::replace(QPointer<AnchoredPopover>& open, QWidget* content,
                              const QString& accessibleName, QWidget* anchor, QWidget* owner)
{
    // Null once the old popover is deleted. Closing comes before the assignment below, which drops
    // this function's only handle on it.
    if (open)
        open->close();
    open = new AnchoredPopover(content, accessibleName, owner);
    open->showBeside(anchor);
}

void AnchoredPopover::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(SystemColor::separator().resolve(this));
    // A one-pixel pen draws on the rectangle's far edge: in a 200 by 100 widget the unshrunk frame
    // would fall on column 200, outside it.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace DesignSystem

#include "moc_AnchoredPopover.cpp"
