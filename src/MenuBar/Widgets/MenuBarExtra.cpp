/*
 * Ties a tray icon and its menu to a pop-up panel. Changes of the label are copied to the icon,
 * and a click on the icon opens or closes the panel, which is built on first use, kept, and placed
 * anew at each opening. An event filter notes when the panel hides, and the toggle reads that time
 * to tell a closing click from an opening one.
 */
#include "MenuBar/Widgets/MenuBarExtra.h"

#include "DesignSystem/Controls/PopoverFocus.h"
#include "MenuBar/MenuBarRoutes.h"
#include "MenuBar/Widgets/MenuBarLabel.h"
#include "MenuBar/Widgets/MenuBarStatusView.h"
#include "Platform/Core/Clock.h"
#include "Platform/Store/ModelContext.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QVBoxLayout>

MenuBarExtra::MenuBarExtra(Store::ModelContext& modelContext, MenuBarRoutes& routes,
                           std::function<ActivityTracking*()> tracker,
                           Platform::UserNotificationCenter& notificationCenter,
                           const std::function<void(QMenu&)>& addQuit, QObject* parent)
    : QObject(parent), m_modelContext(modelContext), m_routes(routes),
      m_tracker(std::move(tracker)), m_notificationCenter(notificationCenter),
      m_trayIcon(std::make_unique<QSystemTrayIcon>()), m_menu(std::make_unique<QMenu>())
{
    m_label = new MenuBarLabel(modelContext, this);
    connect(m_label, &MenuBarLabel::changed, this, &MenuBarExtra::refreshLabel);
    // Fills the icon and tooltip at once, without waiting for the label's first change.
    refreshLabel();

    m_menu->addAction(QStringLiteral("Abrir Orv-Velmo"), this,
                      [this] { m_routes.presentMainWindow(); });
    m_menu->addSeparator();
    if (addQuit)
        addQuit(*m_menu);
    // The tray icon does not take ownership of the menu, so m_menu has to keep it alive.
    m_trayIcon->setContextMenu(m_menu.get());
    connect(m_trayIcon.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger)
                    togglePanel();
            });
}

MenuBarExtra::~MenuBarExtra() = default;

bool MenuBarExtra::isAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void MenuBarExtra::show()
{
    m_trayIcon->show();
}

bool MenuBarExtra::isPanelOpen() const
{
    return m_panelWindow && m_panelWindow->isVisible();
}

bool MenuBarExtra::eventFilter(QObject* watched, QEvent* event)
{
    // Catches every way of hiding, including the pop-up closing itself. The event is only noted
    // and goes on to the base class.
    if (watched == m_panelWindow.get() && event->type() == QEvent::Hide)
        m_closedAt = m_modelContext.clock().now();
    return QObject::eventFilter(watched, event);
}

void MenuBarExtra::refreshLabel()
{
    m_trayIcon->setIcon(m_label->icon());
    m_trayIcon->setToolTip(m_label->toolTip());
}

void MenuBarExtra::togglePanel()
{
    // A click on the icon can first close the pop-up and only then arrive here, with the panel
    // already hidden. Without this pause that click would open it again: 120 ms after closing it
    // is ignored, at 300 ms it opens the panel.
    constexpr qint64 closingClickMs = 300;
    if (isPanelOpen()) {
        m_panelWindow->hide();
        return;
    }
    // On the context's clock; one set back since counts as long ago.
    if (m_closedAt) {
        const qint64 sinceClosed = m_closedAt->msecsTo(m_modelContext.clock().now());
        if (sinceClosed >= 0 && sinceClosed < closingClickMs)
            return;
    }
    if (!m_panelWindow) {
        // A pop-up closes itself when the user clicks elsewhere, as a panel under a status
        // item should.
        m_panelWindow = std::make_unique<QWidget>(nullptr, Qt::Popup);
        m_panelWindow->setAccessibleName(QStringLiteral("Orv-Velmo"));
        m_panelWindow->installEventFilter(this);
        auto* layout = new QVBoxLayout(m_panelWindow.get());
        layout->setContentsMargins(0, 0, 0, 0);
        m_panel = new MenuBarStatusView(m_modelContext, m_routes, m_tracker, m_notificationCenter,
                                        m_panelWindow.get());
        layout->addWidget(m_panel);
    }
    m_panelWindow->adjustSize();
    // Under the item when the tray says where it is, else at the pointer; kept on screen.
    const QRect item = m_trayIcon->geometry();
    const QPoint anchor = item.isValid() ? item.bottomLeft() : QCursor::pos();
    QScreen* screen = QApplication::screenAt(anchor);
    // The anchor may lie on no screen, in which case screenAt gives null.
    if (!screen)
        screen = QApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    const QSize size = m_panelWindow->sizeHint();
    QPoint topLeft(anchor.x() - size.width() / 2, anchor.y());
    // Turns the panel upwards when it would pass the lower edge, as with a taskbar at the bottom.
    // With an item from 1042 to 1050, a panel 400 high and a lower edge of 1039, 1450 is too low,
    // so the top becomes 642.
    if (topLeft.y() + size.height() > available.bottom())
        topLeft.setY((item.isValid() ? item.top() : anchor.y()) - size.height());
    topLeft.setX(std::clamp(topLeft.x(), available.left(), available.right() - size.width()));
    topLeft.setY(std::clamp(topLeft.y(), available.top(), available.bottom() - size.height()));
    m_panelWindow->move(topLeft);
    m_panelWindow->show();
    DesignSystem::focusFirstField(*m_panelWindow);
}
