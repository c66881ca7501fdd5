/*
 * Opens a popup window under an anchor widget and keeps its size matched to the content it holds.
 * The constructor and later replacements both go through `setContent`, which rebuilds the surface;
 * `open` then sizes, places and shows the window and puts the keyboard in it. Closing emits
 * `closed` and deletes the window, so an owner must drop its pointer when that signal comes.
 */
#include "ActivityScreens/Widgets/Dashboard/DashboardPopover.h"

#include "ActivityScreens/Widgets/Dashboard/DashboardLabels.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/AppPopoverSurface.h"
#include "DesignSystem/Controls/PopoverFocus.h"
#include "DesignSystem/Layout/LaidOutChildren.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QScreen>

namespace {

constexpr int padding = 18;

} // namespace

DashboardPopover::DashboardPopover(QWidget* anchor, int width, QWidget* content)
    : QWidget(anchor, Qt::Popup), m_anchor(anchor)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // A window of its own, it still takes the appearance of the window it opens from.
    setAttribute(Qt::WA_WindowPropagation);
    setPalette(anchor->palette());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setAutoFillBackground(true);
    setContent(width, content);
}

void DashboardPopover::setContent(int width, QWidget* content)
{
    // Takes the old content with it, as the surface owns it, and removes it from the layout; on
    // the first call the pointer is null and nothing happens. A caller must not use the old
    // content afterwards.
    delete m_surface;
    // The surface leaves its content at its natural width; here it fills the surface.
    content->setFixedWidth(width - 2 * padding);
    m_surface = new DesignSystem::AppPopoverSurface(width, padding, false, content);
    layout()->addWidget(m_surface);
    DesignSystem::showLaidOutChildren(*layout());
    if (isVisible()) {
        fitContent();
        // The focused control went with the old content.
        DesignSystem::focusFirstField(*this);
    }
}

// Wrapped texts need their height for the width they have.
void DashboardPopover::fitContent()
{
    adjustSize();
    if (layout()->hasHeightForWidth())
        resize(width(), layout()->totalHeightForWidth(width()));
}

void DashboardPopover::open()
{
    // Sized before it is placed, since the centring and the limits below use the final width and
    // height.
    fitContent();
    const QPoint below = m_anchor->mapToGlobal(QPoint(m_anchor->width() / 2, m_anchor->height()));
    QPoint corner(below.x() - width() / 2, below.y() + 4);
    if (const QScreen* screen = m_anchor->screen()) {
        const QRect room = screen->availableGeometry();
        // The inner `max` keeps the upper limit from falling below the lower one, which
        // `std::clamp` requires, when the popover is wider than the screen. With a screen from 0
        // to 1919 and a width of 400, a corner at 1600 moves to 1519.
        corner.setX(
            std::clamp(corner.x(), room.left(), std::max(room.left(), room.right() - width())));
        corner.setY(std::min(corner.y(), std::max(room.top(), room.bottom() - height())));
    }
    move(corner);
    show();
    DesignSystem::focusFirstField(*this);
}

QWidget* DashboardPopover::header(const QString& title, const QFont& font,
                                  const QString& closeTitle, std::function<void()> close)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* label = DashboardLabels::primary(title, DesignSystem::TextStyle::body);
    label->setFont(font);
    layout->addWidget(label, 1);
    DesignSystem::AppIconButtonOptions options;
    options.hitTarget = 40;
    options.glyphSize = 16;
    layout->addWidget(new DesignSystem::AppIconButton(closeTitle, QStringLiteral("xmark"), options,
                                                      std::move(close)));
    return row;
}

void DashboardPopover::closeEvent(QCloseEvent* event)
{
    // Emitted while the popover still exists; its deletion follows the accepted close.
    emit closed();
    QWidget::closeEvent(event);
}

#include "moc_DashboardPopover.cpp"
