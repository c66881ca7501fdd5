/*
 * Builds a column from a content value: the identity row, a divider, then one button per item,
 * whose click becomes a signal with the item's kind. New content replaces the rows instead of
 * editing them, so a button or identity row obtained before setContent() must not be kept; look it
 * up again. The constructor and setContent() share build(), which also fits the column, the
 * surface and the popover to the widest button.
 */
#include "App/Widgets/AccountMenuPopover.h"

#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/AppPopoverSurface.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

constexpr int glyphSize = 13;
const QMargins itemPadding(10, 8, 10, 8);

QWidget* makeIdentityRow(const AccountMenuContent& content)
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
    // Wraps because build() measures only the buttons, so a long subtitle does not widen the menu.
    subtitle->setWordWrap(true);
    texts->addWidget(subtitle);
    layout->addLayout(texts, 1);
    // One element for screen readers.
    row->setAccessibleName(content.identityTitle + QStringLiteral(", ") + content.identitySubtitle);
    row->setFocusPolicy(Qt::NoFocus);
    return row;
}

// The caption under an item's title sits inside the button, under the label, which the extra
// bottom padding lifts.
void addDetail(StyledButton& button, const QString& detail)
{
    auto* caption = new TintedLabel(detail, textFont(TextStyle::caption),
                                    SystemColor::secondaryLabel(), &button);
    // Clicks and hover over the caption go to the button beneath it.
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    const int lineHeight = QFontMetrics(button.font()).height();
    auto* layout = new QVBoxLayout(&button);
    // The left inset skips the symbol and its gap, so the caption lines up with the title. With a
    // line height of 16 its top is at 8 + 16 + 2 = 26.
    layout->setContentsMargins(itemPadding.left() + glyphSize + StyledButton::symbolTextSpacing,
                               itemPadding.top() + lineHeight + 2, itemPadding.right(),
                               itemPadding.bottom());
    layout->addWidget(caption);
    // Replaces the plain padding: a caption 14 high makes the bottom 8 + 14 + 2 = 24.
    button.setContentPadding(itemPadding + QMargins(0, 0, 0, caption->sizeHint().height() + 2));
}

StyledButton* makeItem(const AccountMenuItem& item)
{
    auto* button = new StyledButton(ButtonStyle::popoverAction);
    button->setText(item.title);
    button->setAccessibleName(item.title);
    button->setSymbol(item.symbol, glyphSize);
    // Must precede addDetail(), whose deeper bottom padding this would otherwise overwrite.
    button->setContentPadding(itemPadding);
    button->setLabelLeading(true);
    if (item.isDestructive)
        button->setForeground(SemanticColor::danger());
    if (!item.detail.isEmpty())
        addDetail(*button, item.detail);
    button->setAccessibleDescription(item.accessibilityHint);
    appDisabled(button, !item.isEnabled, item.disabledReason);
    return button;
}

} // namespace

// The stack and the surface are both built from m_column, so it must stay declared before them in
// the class.
AccountMenuPopover::AccountMenuPopover(const AccountMenuContent& content, QWidget* parent)
    : QWidget(parent), m_content(content), m_column(new QWidget),
      m_stack(new QVBoxLayout(m_column)),
      m_surface(new AppPopoverSurface(narrowestWidth, padding, false, m_column))
{
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->setSpacing(6);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_surface);
    build();
}

void AccountMenuPopover::setContent(const AccountMenuContent& content)
{
    std::optional<AccountMenuItem::Kind> focused;
    // The focus is remembered by kind, since the button itself is about to be replaced.
    for (const auto& [kind, button] : m_buttons)
        if (focusWidget() == button)
            focused = kind;
    m_content = content;
    // The pressed item may be the one whose press changed the session: it goes once its
    // click has returned.
    while (QLayoutItem* item = m_stack->takeAt(0)) {
        if (QWidget* row = item->widget()) {
            // Deferred deletion leaves the row a child of the column for a while, so it is hidden
            // at once to keep it from showing beside the new rows.
            row->hide();
            row->deleteLater();
        }
        // takeAt() gives up ownership of the layout item, and deleting the item does not delete
        // its widget.
        delete item;
    }
    // Emptied before build() appends, or button() would find the outgoing buttons first.
    m_buttons.clear();
    build();
    // Rows added to a column already on screen are still hidden here, and they must be visible
    // before one takes the focus.
    DesignSystem::showLaidOutChildren(*m_stack);
    // When the focused item has gone or is now disabled, the settings item takes the focus. If no
    // item had it, the focus is left alone.
    if (focused) {
        if (StyledButton* again = button(*focused); again && again->isEnabled())
            again->setFocus(Qt::OtherFocusReason);
        else if (StyledButton* first = button(AccountMenuItem::Kind::settings))
            first->setFocus(Qt::OtherFocusReason);
    }
}

// Null when the content has no item of this kind, so callers must check.
StyledButton* AccountMenuPopover::button(AccountMenuItem::Kind kind) const
{
    for (const auto& [itemKind, itemButton] : m_buttons)
        if (itemKind == kind)
            return itemButton;
    return nullptr;
}

void AccountMenuPopover::build()
{
    m_identityRow = makeIdentityRow(m_content);
    m_stack->addWidget(m_identityRow);
    m_stack->addWidget(new Divider);
    // The floor for the column is 244 - 2 * 8 = 228. A button that asks for 260 raises the column
    // to 260 and the surface to 276.
    int widest = narrowestWidth - 2 * padding;
    for (const AccountMenuItem& item : m_content.items) {
        if (item.startsGroup)
            m_stack->addWidget(new Divider);
        StyledButton* button = makeItem(item);
        // The kind is captured by value because `item` refers into m_content, which setContent()
        // overwrites.
        connect(button, &QAbstractButton::clicked, this,
                [this, kind = item.kind] { emit itemChosen(kind); });
        m_stack->addWidget(button);
        m_buttons.append({item.kind, button});
        widest = std::max(widest, button->sizeHint().width());
    }
    // A title the font draws wider than the menu widens the menu instead of being cut.
    m_column->setFixedWidth(widest);
    m_surface->setFixedWidth(widest + 2 * padding);
    // The column is resized before the popover that encloses it.
    m_column->adjustSize();
    adjustSize();
}

#include "moc_AccountMenuPopover.cpp"
