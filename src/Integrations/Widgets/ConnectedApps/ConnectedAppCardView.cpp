#include "Integrations/Widgets/ConnectedApps/ConnectedAppCardView.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppLogoView.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Layout/LaidOutChildren.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/IntegrationColor.h"
#include "DesignSystem/Tokens/SemanticColor.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {
namespace connectedAppCardViewParts {

struct Logo {
    AppLogoSource source;
    QString text;
    AdaptiveColor tint;
};

Logo logoOf(ConnectedAppProvider provider)
{
    const AppLogoSource monogram{AppLogoSource::Monogram{}};
    switch (provider) {
    case ConnectedAppProvider::google:
        return {monogram, QStringLiteral("G"), IntegrationColor::google()};
    case ConnectedAppProvider::outlook:
        return {monogram, QStringLiteral("O"), IntegrationColor::microsoft()};
    case ConnectedAppProvider::systemCalendar:
        return {{AppLogoSource::Symbol{QStringLiteral("calendar")}},
                QStringLiteral("Calendário"),
                AdaptiveColor::fixed(0x1c1c1e)};
    case ConnectedAppProvider::github:
        return {monogram, QStringLiteral("GH"), IntegrationColor::github()};
    case ConnectedAppProvider::bitbucket:
        return {monogram, QStringLiteral("B"), IntegrationColor::bitbucket()};
    case ConnectedAppProvider::jira:
        return {monogram, QStringLiteral("J"), IntegrationColor::jira()};
    case ConnectedAppProvider::asana:
        return {monogram, QStringLiteral("A"), IntegrationColor::asana()};
    case ConnectedAppProvider::whatsappBusiness:
        return {{AppLogoSource::Symbol{QStringLiteral("message.fill")}},
                QString(),
                IntegrationColor::whatsapp()};
    case ConnectedAppProvider::discord:
        return {{AppLogoSource::Symbol{QStringLiteral("bubble.left.and.bubble.right.fill")}},
                QString(),
                IntegrationColor::discord()};
    }
    return {monogram, QString(), IntegrationColor::github()};
}

QLabel* captionLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(textFont(TextStyle::caption));
    label->setWordWrap(true);
    return label;
}

} // namespace connectedAppCardViewParts
using namespace connectedAppCardViewParts;
} // namespace

ConnectedAppCardView::ConnectedAppCardView(ConnectedAppCard card, bool isIsolated, QWidget* parent)
    : QWidget(parent), m_card(std::move(card)), m_look(ConnectedAppCardLook::of(m_card, isIsolated))
{
    setFixedHeight(cardHeight);
    setAccessibleName(m_card.title);
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    build();
}

void ConnectedAppCardView::setCard(ConnectedAppCard card, bool isIsolated)
{
    ConnectedAppCardLook look = ConnectedAppCardLook::of(card, isIsolated);
    const bool sameLook = look == m_look && card.title == m_card.title &&
                          card.detail == m_card.detail && card.provider == m_card.provider;
    m_card = std::move(card);
    if (sameLook)
        return;
    m_look = std::move(look);
    setAccessibleName(m_card.title);
    std::optional<ConnectedAppCardButton::Role> focused;
    for (const auto& [role, made] : m_buttons)
        if (made->hasFocus() || (role == ConnectedAppCardButton::Role::secondary &&
                                 m_compactSecondary && m_compactSecondary->hasFocus()))
            focused = role;
    delete m_body;
    m_buttons.clear();
    m_badge = nullptr;
    m_status = nullptr;
    m_compactSecondary = nullptr;
    m_compact = false;
    build();
    // Shown before the focus comes back to it.
    DesignSystem::showLaidOutChildren(*layout());
    fitActionRow();
    if (!focused)
        return;
    if (*focused == ConnectedAppCardButton::Role::secondary && m_compact)
        m_compactSecondary->setFocus(Qt::OtherFocusReason);
    else if (AppActionButton* same = button(*focused))
        same->setFocus(Qt::OtherFocusReason);
    else if (!m_buttons.isEmpty())
        m_buttons.front().second->setFocus(Qt::OtherFocusReason);
}

// The card's content, drawn from its values; a button runs the action the card holds when it is
// pressed, so new values with the same look keep the buttons.
void ConnectedAppCardView::build()
{
    m_body = new QWidget(this);
    layout()->addWidget(m_body);
    auto* column = new QVBoxLayout(m_body);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(8);

    auto* header = new QHBoxLayout;
    header->setSpacing(10);
    header->addWidget(makeLogo(), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* titleRow = new QHBoxLayout;
    auto* title = new QLabel(m_card.title, m_body);
    title->setFont(textFont(TextStyle::headline, QFont::DemiBold));
    title->setMinimumWidth(1);
    // A long name beside the badge wraps instead of running under it in a narrow card.
    title->setWordWrap(true);
    titleRow->addWidget(title, 1);
    if (m_look.badge) {
        m_badge = new QLabel(*m_look.badge, m_body);
        m_badge->setFont(textFont(TextStyle::caption, QFont::DemiBold));
        m_badge->setContentsMargins(9, 4, 9, 4);
        m_badge->setObjectName(m_look.state == ConnectedAppCardLook::State::lostConnection
                                   ? QStringLiteral("lostBadge")
                                   : QStringLiteral("connectedBadge"));
        titleRow->addWidget(m_badge, 0, Qt::AlignTop);
    }
    texts->addLayout(titleRow);
    auto* detail = new QLabel(m_card.detail, m_body);
    detail->setFont(textFont(TextStyle::callout));
    detail->setForegroundRole(QPalette::PlaceholderText);
    detail->setWordWrap(true);
    detail->setMaximumHeight(detail->fontMetrics().lineSpacing() * 2);
    texts->addWidget(detail);
    header->addLayout(texts, 1);
    column->addLayout(header);

    if (m_look.statusText) {
        auto* line = new QHBoxLayout;
        line->setSpacing(6);
        if (m_look.state == ConnectedAppCardLook::State::lostConnection) {
            line->addWidget(new SymbolLabel(QStringLiteral("exclamationmark.triangle.fill"),
                                            SemanticColor::warning(), 12, m_body),
                            0, Qt::AlignTop);
            m_status = captionLabel(*m_look.statusText, m_body);
        } else {
            m_status = captionLabel(m_look.statusAccessibleName, m_body);
        }
        m_status->setAccessibleName(m_look.statusAccessibleName);
        line->addWidget(m_status, 1);
        column->addLayout(line);
    }
    column->addStretch(1);

    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    for (const ConnectedAppCardButton& look : m_look.buttons) {
        const auto variant = look.isDestructive ? AppActionButtonVariant::destructive
                                                : AppActionButtonVariant::secondary;
        const ConnectedAppCardButton::Role role = look.role;
        const AppActionButton::Options options{
            .systemImage = look.systemImage,
            .variant = variant,
            .isEnabled = look.isEnabled,
            .controlSize = ControlSize::small,
            .disabledReason =
                look.isEnabled ? std::nullopt : std::optional<QString>(look.disabledReason)};
        auto* made = new AppActionButton(
            look.title, options, [this, role] { runAction(role); }, m_body);
        m_buttons.push_back({look.role, made});
        actions->addWidget(made);
        if (look.role == ConnectedAppCardButton::Role::secondary) {
            m_compactSecondary = new AppActionButton(
                QString(), options, [this, role] { runAction(role); }, m_body);
            m_compactSecondary->setAccessibleName(look.title);
            m_compactSecondary->setToolTip(look.title);
            m_compactSecondary->hide();
            actions->addWidget(m_compactSecondary);
        }
    }
    actions->addStretch(1);
    column->addLayout(actions);
    m_body->show();
    applyColors();
}

void ConnectedAppCardView::runAction(ConnectedAppCardButton::Role role) const
{
    // A copy: the action may bring the card new values.
    const std::function<void()> action =
        role == ConnectedAppCardButton::Role::connect      ? m_card.connectAction
        : role == ConnectedAppCardButton::Role::disconnect ? m_card.disconnectAction
                                                           : m_card.secondaryAction;
    if (action)
        action();
}

QList<QWidget*> ConnectedAppCardView::focusOrder() const
{
    QList<QWidget*> order;
    for (const auto& entry : m_buttons) {
        order << entry.second;
        if (entry.first == ConnectedAppCardButton::Role::secondary && m_compactSecondary)
            order << m_compactSecondary;
    }
    return order;
}

QWidget* ConnectedAppCardView::makeLogo() const
{
    const Logo logo = logoOf(m_card.provider);
    // The tile's base is white in both appearances: its mark keeps the light appearance's tone.
    auto* view =
        new AppLogoView(logo.source, logo.text, AdaptiveColor::fixed(logo.tint.light()), 42);
    view->setAccessibleName(QString());
    return view;
}

AppActionButton* ConnectedAppCardView::button(ConnectedAppCardButton::Role role) const
{
    for (const auto& [buttonRole, button] : m_buttons)
        if (buttonRole == role)
            return button;
    return nullptr;
}

void ConnectedAppCardView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitActionRow();
}

void ConnectedAppCardView::fitActionRow()
{
    if (!m_compactSecondary)
        return;
    int full = 28 + 8 * (int(m_buttons.size()) - 1);
    for (const auto& entry : m_buttons)
        full += entry.second->sizeHint().width();
    const bool compact = full > width();
    if (compact == m_compact)
        return;
    m_compact = compact;
    AppActionButton* secondary = button(ConnectedAppCardButton::Role::secondary);
    secondary->setVisible(!compact);
    m_compactSecondary->setVisible(compact);
}

void ConnectedAppCardView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor outline;
    switch (m_look.outline) {
    case ConnectedAppCardLook::Outline::warning:
        outline = SemanticColor::warning().withOpacity(0.7).resolve(this);
        break;
    case ConnectedAppCardLook::Outline::ink:
        outline = BrandColor::ink().withOpacity(0.28).resolve(this);
        break;
    case ConnectedAppCardLook::Outline::quiet:
        outline = palette().color(QPalette::PlaceholderText);
        outline.setAlphaF(0.16);
        break;
    }
    painter.setPen(QPen(outline, 1));
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawRoundedRect(bounds, 8, 8);
    if (m_badge) {
        const bool lost = m_look.state == ConnectedAppCardLook::State::lostConnection;
        const AdaptiveColor tone = lost ? SemanticColor::warning() : BrandColor::dawn();
        painter.setPen(Qt::NoPen);
        painter.setBrush(tone.withOpacity(0.22).resolve(this));
        const QRectF pill = QRectF(QRect(m_badge->mapTo(this, QPoint()), m_badge->size()));
        painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    }
}

void ConnectedAppCardView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyColors();
}

// A lost connection's line takes the warning tone. The badges keep the text colour on their
// tinted pill: the brand and warning tones as text on their own tints fall short of 4.5:1.
void ConnectedAppCardView::applyColors()
{
    if (!m_status || m_look.state != ConnectedAppCardLook::State::lostConnection)
        return;
    QPalette colored = palette();
    colored.setColor(QPalette::WindowText, SemanticColor::warning().resolve(this));
    m_status->setPalette(colored);
}

#include "moc_ConnectedAppCardView.cpp"
