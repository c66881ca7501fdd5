/*
 * Names the popover anew at each showing, then leaves its placing to AnchoredPopover.
 */
#include "App/Widgets/ToolbarPopup.h"

#include "App/Widgets/PlaceholderPage.h"

#include "DesignSystem/Controls/ScreenHeader.h"

#include <QLabel>
#include <QVBoxLayout>

ToolbarPopup::ToolbarPopup(QWidget* content, QWidget* parent)
    : AnchoredPopover(content, QString(), parent, 12)
{
}

void ToolbarPopup::showBelow(QWidget* anchor)
{
    // A screen reader announces the popover by its content's name, else by its button's.
    const QString name = content()->accessibleName().isEmpty() ? anchor->accessibleName()
                                                               : content()->accessibleName();
    // The button's tooltip is the last resort, when neither the content nor the button has an
    // accessible name. The name is set before the popover appears.
    setAccessibleName(name.isEmpty() ? anchor->toolTip() : name);
    showBeside(anchor);
}

QWidget* ToolbarPopup::placeholder(const QString& title)
{
    // Made without a parent, so the caller has to give it one or delete it; the layout makes the
    // header and text its children.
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

#include "moc_ToolbarPopup.cpp"
