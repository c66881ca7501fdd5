#include "App/Widgets/AccountMenuPopover.h"

#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/AppPopoverSurface.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

QWidget* identityRow(const AccountMenuContent& content)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->setSpacing(10);
    auto* symbol = new SymbolLabel(
        QStringLiteral("person.crop.circle"),
        content.isSignedIn ? BrandAccent::color() : SystemColor::secondaryLabel(), 22);
    symbol->setAccessibleName(QString());
    layout->addWidget(symbol, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(new TintedLabel(content.identityTitle,
                                     textFont(TextStyle::headline, QFont::DemiBold),
                                     SystemColor::primaryLabel()));
    auto* subtitle = new TintedLabel(content.identitySubtitle, textFont(TextStyle::caption2),
                                     SystemColor::secondaryLabel());
    subtitle->setWordWrap(true);
    texts->addWidget(subtitle);
    layout->addLayout(texts, 1);
    // One element for screen readers.
    row->setAccessibleName(content.identityTitle + QStringLiteral(", ") + content.identitySubtitle);
    row->setFocusPolicy(Qt::NoFocus);
    return row;
}

} // namespace

AccountMenuPopover::AccountMenuPopover(const AccountMenuContent& content, QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QWidget;
    auto* stack = new QVBoxLayout(column);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(6);
    stack->addWidget(identityRow(content));
    stack->addWidget(new Divider);
    for (const AccountMenuItem& item : content.items) {
        if (item.startsGroup)
            stack->addWidget(new Divider);
        auto* button = new StyledButton(ButtonStyle::popoverAction);
        button->setText(item.title);
        button->setSymbol(item.symbol, 13);
        button->setContentPadding(QMargins(10, 8, 10, 8));
        button->setLabelLeading(true);
        if (item.isDestructive)
            button->setForeground(SemanticColor::danger());
        button->setAccessibleDescription(item.accessibilityHint);
        appDisabled(button, !item.isEnabled, item.disabledReason);
        connect(button, &QAbstractButton::clicked, this,
                [this, kind = item.kind] { emit itemChosen(kind); });
        stack->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AppPopoverSurface(width, 8, false, column));
}

#include "moc_AccountMenuPopover.cpp"
