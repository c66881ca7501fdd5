/*
 * Builds the window's top bar once, then restyles it from the window state. Presses call methods
 * of MainWindowState, and its changed and windowWidthChanged signals lead to refresh(), which sets
 * titles, widths, selection, locks and the unread badge anew. The width class comes from
 * WindowToolbarLayout and the lock from the meeting phase; the toolbar keeps a copy of neither.
 * During a lock the search field, Bible, new item, tags and account are disabled, while the
 * sidebar toggle and the notifications stay usable.
 */
#include "App/Widgets/MainWindowToolbar.h"

#include "App/MainWindow/MainWindowState.h"
#include "App/MainWindow/WindowToolbarLayout.h"
#include "App/Widgets/NavigationTrackingControls.h"
#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/BrandImageView.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Fields/AppSearchField.h"
#include "DesignSystem/Icons/BrandImage.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "Screens/Widgets/Search/GlobalSearchField.h"
#include "Timeline/Creation/MeetingSaveLock.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QShortcut>

using DesignSystem::AppIconButton;
using DesignSystem::AppIconButtonOptions;
using DesignSystem::StyledButton;

namespace {

// The bar's icon buttons share a hit target of 30, the height of the pills beside them; only the
// glyph size and the palette vary.
AppIconButtonOptions toolbarButton(qreal glyph, bool brandPalette = false)
{
    AppIconButtonOptions options;
    options.hitTarget = 30;
    options.glyphSize = glyph;
    options.usesBrandPalette = brandPalette;
    return options;
}

// The title is set only as the accessible name here, so the button keeps a name when it shows its
// icon alone. layoutPill() decides on the visible text.
StyledButton* pill(const QString& title, const QString& symbol, QWidget* parent)
{
    auto* button = new StyledButton(DesignSystem::ButtonStyle::brandPill, parent);
    button->setSymbol(symbol, 15);
    button->setAccessibleName(title);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Icon alone in a 30-point square, or icon and title 30 points high.
void layoutPill(StyledButton* button, const QString& title, bool showsTitle)
{
    button->setText(showsTitle ? title : QString());
    button->setContentPadding(showsTitle ? QMargins(10, 0, 10, 0) : QMargins());
    // Both cases are set each time because the same button switches between them: the empty value
    // lifts the fixed square, so the width follows the title again.
    button->setFixedContentSize(showsTitle ? std::nullopt : std::optional<QSize>(QSize(30, 30)));
    button->setMinimumHeight(30);
    button->updateGeometry();
}

// The unread count on the accent gradient, in a capsule.
class ToolbarUnreadBadge : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Replaces the label's own painting. The text is centred in the full rectangle, so the
    // contents margins set in refresh() only widen the badge and do not shift the text. A radius
    // of half the height makes the ends round.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const auto scheme = DesignSystem::colorSchemeOf(this);
        DesignSystem::fillAccentUnderLabel(painter, rect(), height() / 2.0, scheme);
        painter.setPen(DesignSystem::BrandAccent::foreground().resolve(scheme));
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

const QString bibleTitle = QStringLiteral("Bíblia");
const QString newItemTitle = QStringLiteral("Novo item");
const QString missionPlanTitle = QStringLiteral("Mission Plan");
const QString comingSoon = QStringLiteral("Em breve disponível");

} // namespace

// The store is only passed on to the tracking controls; the toolbar itself reads through the
// state.
MainWindowToolbar::MainWindowToolbar(MainWindowState& state, Store::ModelContext& store,
                                     QWidget* parent)
    : QWidget(parent), m_state(state)
{
    setAttribute(Qt::WA_StyledBackground, false);
    // Its paint covers the whole bar it fills, so the bar's own style is not drawn beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 6, 10, 6);
    row->setSpacing(6);

    // Title and symbol are those for a shown sidebar; the refresh() at the end of the constructor
    // puts in the real ones.
    m_sidebarToggle = new AppIconButton(
        WindowToolbarLayout::sidebarToggleTitle(true),
        WindowToolbarLayout::sidebarToggleSymbol(true), toolbarButton(15, true),
        [this] { m_state.toggleSidebar(); }, this);
    // The group has a layout of its own, so its spacing can change with the width class while the
    // row's stays at 6.
    m_brandGroup = new QWidget(this);
    auto* brand = new QHBoxLayout(m_brandGroup);
    brand->setContentsMargins(0, 0, 0, 0);
    m_tracking = new NavigationTrackingControls(state, store, m_brandGroup);
    brand->addWidget(m_tracking);
    brand->addWidget(
        new DesignSystem::BrandImageView(DesignSystem::BrandImage::watermark, 26, m_brandGroup));
    auto* name = new QLabel(QStringLiteral("Orv-Velmo"), m_brandGroup);
    QFont headline = name->font();
    headline.setWeight(QFont::DemiBold);
    headline.setPointSizeF(headline.pointSizeF() + 1);
    name->setFont(headline);
    brand->addWidget(name);
    m_brandGroup->setAccessibleName(QStringLiteral("Rastreamento e identidade Orv-Velmo"));

    DesignSystem::AppSearchField::Options searchOptions;
    searchOptions.appearance = DesignSystem::AppSearchFieldAppearance::toolbar;
    // A starting value only: refresh() sets the maximum that fits the window's width.
    searchOptions.maximumWidth = 160;
    m_search =
        new DesignSystem::AppSearchField(GlobalSearchField::placeholder, searchOptions, {}, this);

    m_bible = pill(bibleTitle, QStringLiteral("book.closed"), this);
    connect(m_bible, &QAbstractButton::clicked, this, [this] { m_state.openBible(); });
    m_missionPlan = pill(missionPlanTitle, QStringLiteral("cross"), this);
    // This pill shows its icon alone at any width and stays disabled, as refresh() does not touch
    // it.
    layoutPill(m_missionPlan, missionPlanTitle, false);
    m_missionPlan->setAccessibleDescription(comingSoon);
    m_missionPlan->setFadedOpacity(0.42);
    DesignSystem::appDisabled(m_missionPlan, true, comingSoon);

    m_tags = new AppIconButton(
        QStringLiteral("Etiquetas"), QStringLiteral("tag"), toolbarButton(16),
        [this] { m_state.toggleTagsPopover(); }, this);
    m_notifications = new AppIconButton(
        WindowToolbarLayout::notificationsTitle(0), QStringLiteral("bell"), toolbarButton(16),
        [this] { m_state.setNotificationsPresented(true); }, this);
    // A child of the notifications button outside any layout, so refresh() sizes it and places it
    // in the button's coordinates.
    m_badge = new ToolbarUnreadBadge(m_notifications);
    m_badge->setAlignment(Qt::AlignCenter);
    QFont badgeFont = m_badge->font();
    badgeFont.setPixelSize(7);
    badgeFont.setBold(true);
    m_badge->setFont(badgeFont);
    m_badge->hide();

    m_newItem = pill(newItemTitle, QStringLiteral("plus"), this);
    m_newItem->setToolTip(newItemTitle);
    connect(m_newItem, &QAbstractButton::clicked, this, [this] { m_state.openNewItem(); });
    // The shortcut works anywhere in this window and goes through the pill's click, so whatever
    // disables the pill, such as a meeting lock, also stops Ctrl+N.
    auto* newItemShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), this);
    newItemShortcut->setContext(Qt::WindowShortcut);
    connect(newItemShortcut, &QShortcut::activated, this, [this] {
        if (m_newItem->isEnabled())
            m_newItem->click();
    });
    m_account = new AppIconButton(
        QStringLiteral("Conta e configurações"), QStringLiteral("person.crop.circle"),
        toolbarButton(16), [this] { m_state.toggleAccountMenu(); }, this);

    row->addWidget(m_sidebarToggle);
    row->addWidget(m_brandGroup);
    // The stretches on both sides weigh 1 each against the field's 4, so the field takes most of
    // the spare width until its maximum stops it; the gaps then take the rest.
    row->addStretch(1);
    row->addWidget(m_search, 4);
    row->addStretch(1);
    row->addWidget(m_bible);
    row->addWidget(m_missionPlan);
    row->addSpacing(8);
    row->addWidget(m_tags);
    row->addSpacing(8);
    row->addWidget(m_notifications);
    row->addSpacing(8);
    row->addWidget(m_newItem);
    row->addWidget(m_account);

    connect(&state, &MainWindowState::changed, this, &MainWindowToolbar::refresh);
    connect(&state, &MainWindowState::windowWidthChanged, this, &MainWindowToolbar::refresh);
    refresh();
}

// Changes only the selection and the lock and keeps the button's other options, such as its hit
// target and glyph size. One value carries the lock: a reason disables the button and explains
// why, none enables it.
void MainWindowToolbar::styleOptions(AppIconButton* button, bool isSelected,
                                     std::optional<QString> lockReason)
{
    AppIconButtonOptions options = button->options();
    options.isSelected = isSelected;
    options.isEnabled = !lockReason;
    options.disabledReason = lockReason;
    button->setOptions(options);
}

void MainWindowToolbar::refresh()
{
    const WindowToolbarLayout layout = WindowToolbarLayout::forWidth(m_state.windowWidth());
    const TimelineMeetingSubmissionPhase phase = m_state.meetingPhase();
    const bool locked = MeetingSaveLock::isLocked(phase);
    // Empty when unlocked, which styleOptions() reads as enabled; the pills take the flag and the
    // text separately.
    const std::optional<QString> lock =
        locked ? std::optional<QString>(MeetingSaveLock::reason(phase)) : std::nullopt;

    const bool shown = m_state.isSidebarShown();
    auto* toggle = m_sidebarToggle;
    toggle->setAccessibleName(WindowToolbarLayout::sidebarToggleTitle(shown));
    toggle->setToolTip(WindowToolbarLayout::sidebarToggleTitle(shown));
    toggle->setSymbol(WindowToolbarLayout::sidebarToggleSymbol(shown), 15, true);
    // The toggle is drawn as selected while the sidebar is hidden, not while it is shown.
    styleOptions(toggle, !shown, std::nullopt);
    // The spacing is compared first, so the forced layout below runs only when the width class
    // really changes it, not on each state change.
    if (QLayout* brand = m_brandGroup->layout(); brand->spacing() != layout.brandGroupSpacing) {
        brand->setSpacing(layout.brandGroupSpacing);
        // The new spacing reaches the row only after two posted relayouts, and a frame painted
        // between them squeezes the tracked time below its text: lay the row out now. Before
        // the row is shown, its showing lays it out once, at its size.
        m_brandGroup->updateGeometry();
        if (isVisible())
            this->layout()->activate();
    }

    // The class's width while there is room; a window shrinking below the class it had takes
    // the field down to 160 points until its own class applies.
    if (m_search->isEnabled() == locked) // before the widths, which it sets again
        m_search->setFieldEnabled(!locked);
    m_search->setMinimumWidth(160);
    m_search->setMaximumWidth(layout.searchFieldWidth);

    layoutPill(m_bible, bibleTitle, layout.pillsShowTitles);
    // With no filter chosen the comparison is false, so the pill is unselected.
    m_bible->setSelected(m_state.selectedFilter() == TaskFilter(TaskFilter::Kind::bible));
    DesignSystem::appDisabled(m_bible, locked, lock.value_or(QString()));
    layoutPill(m_newItem, newItemTitle, layout.pillsShowTitles);
    m_newItem->setSelected(m_state.isNewTaskPresented());
    DesignSystem::appDisabled(m_newItem, locked, lock.value_or(QString()));

    styleOptions(m_tags, m_state.isTagsPresented(), lock);
    m_tags->setAccessibleDescription(
        WindowToolbarLayout::tagCountValue(int(m_state.queries().tagDefinitions().size())));
    styleOptions(m_account, m_state.isAccountMenuPresented(), lock);

    const int unread = m_state.unreadNotificationCount();
    // No lock is passed on purpose of the rule that notifications stay open to the user during a
    // meeting save.
    styleOptions(m_notifications, m_state.isNotificationsPresented(), std::nullopt);
    m_notifications->setToolTip(WindowToolbarLayout::notificationsTitle(unread));
    // The name stays fixed while the tooltip and the description carry the count.
    m_notifications->setAccessibleName(QStringLiteral("Notificações"));
    m_notifications->setAccessibleDescription(WindowToolbarLayout::notificationsValue(unread));
    // Sized before it shows, which would otherwise measure it first without its text.
    const bool badge = unread >= 1 && layout.showsUnreadBadge;
    if (badge) {
        // The text and padding have to be set before adjustSize(), which measures the badge from
        // them.
        m_badge->setText(WindowToolbarLayout::unreadBadgeText(unread));
        const int padding = WindowToolbarLayout::unreadBadgePadding(unread);
        m_badge->setContentsMargins(padding, 0, padding, 0);
        m_badge->adjustSize();
        // The height is always 10 and the width at least 10: a text measuring 6 gives a 10 by 10
        // circle, one measuring 14 a capsule 14 wide.
        m_badge->resize(std::max(10, m_badge->width()), 10);
        // On a 30 by 30 button a 10 by 10 badge lands at x 30 - 10 + 5 - 6 = 19 and y 30 - 10 + 4
        // - 6 = 18. The right edge stays 1 inside the button's, so a wider badge grows to the
        // left.
        m_badge->move(m_notifications->width() - m_badge->width() + 5 - 6,
                      m_notifications->height() - m_badge->height() + 4 - 6);
        m_badge->raise();
    }
    // Also hides a badge shown earlier, once nothing is unread or the width class leaves it out.
    m_badge->setVisible(badge);
}

void MainWindowToolbar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Has to cover the full rectangle: with WA_OpaquePaintEvent set, Qt does not clear the
    // background first, and a pixel left out would keep old content.
    painter.fillRect(rect(), DesignSystem::BrandColor::topbarSurface().resolve(this));
    // The divider is the bar's last pixel row, y = 41 for a bar 42 high, and is drawn after the
    // surface so that it stays visible.
    painter.fillRect(QRect(0, height() - 1, width(), 1),
                     DesignSystem::BrandColor::chromeDivider().resolve(this));
}
