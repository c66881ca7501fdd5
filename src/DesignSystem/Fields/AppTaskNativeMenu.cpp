/*
 * Keeps one QMenu attached to an anchor widget and reports what happens to it through three
 * callbacks. Each update while the menu is closed builds a fresh menu and installs it; opening,
 * closing and focus then go out through the relay, while a choice goes straight to onSelect.
 * m_isPresented, set by the menu's own show and hide signals, decides whether a rebuild may
 * happen.
 */
#include "DesignSystem/Fields/AppTaskNativeMenu.h"

#include "DesignSystem/Tokens/ColorScheme.h"

#include <QWidget>

namespace DesignSystem {

AppTaskNativeMenu::AppTaskNativeMenu(QWidget* anchor, AppTaskFieldEventRelay::Schedule schedule)
    : QObject(anchor), m_anchor(anchor), m_relay(std::move(schedule))
{
    m_relay.onEvent = [this](const AppTaskFieldEventRelay::Event& event) {
        if (event.kind == AppTaskFieldEventRelay::Event::Kind::presentation) {
            if (onPresentationChange)
                onPresentationChange(event.value);
        } else if (onFocusChange) {
            onFocusChange(event.value);
        }
    };
}

// After this no callback runs again, not even for events that were waiting.
AppTaskNativeMenu::~AppTaskNativeMenu()
{
    m_relay.invalidate();
    onSelect = nullptr;
    onPresentationChange = nullptr;
    onFocusChange = nullptr;
    // The anchor owns the menu too and may have deleted it first, in which case the QPointer is
    // null. Disconnecting before hide() keeps aboutToHide from reaching this object.
    if (m_menu) {
        m_menu->disconnect(this);
        m_menu->hide();
        delete m_menu;
    }
}

void AppTaskNativeMenu::update(const QString& title, const QList<AppTaskMenuEntry>& entries,
                               const QString& selectedID,
                               const std::optional<QString>& selectedTitle, bool isEnabled)
{
    m_relay.beginUpdate();
    // hide() emits aboutToHide synchronously, so m_isPresented is already false below and this
    // same update rebuilds the menu.
    if (m_isPresented && (entries != m_entries || !isEnabled) && m_menu)
        m_menu->hide();
    m_isEnabled = isEnabled;
    m_anchor->setAccessibleName(title);
    m_accessibilityValue =
        selectedTitle.value_or(AppTaskMenuSelection::accessibilityValue(selectedID, entries));
    // m_entries changes only together with the menu, so item indexes keep matching the entries on
    // show.
    if (!m_isPresented) {
        m_entries = entries;
        install(AppTaskMenuSelection::makeMenu(title, entries, selectedID, colorSchemeOf(m_anchor),
                                               m_anchor));
    }
    m_relay.endUpdate();
}

void AppTaskNativeMenu::install(QMenu* menu)
{
    if (m_menu) {
        m_menu->disconnect(this);
        // An update can come from inside the old menu's triggered signal, so the sender must
        // outlive the call.
        m_menu->deleteLater();
    }
    m_menu = menu;
    connect(menu, &QMenu::aboutToShow, this, [this] {
        m_isPresented = true;
        m_relay.send(AppTaskFieldEventRelay::Event::presentation(true));
    });
    connect(menu, &QMenu::aboutToHide, this, [this] {
        m_isPresented = false;
        m_relay.send(AppTaskFieldEventRelay::Event::presentation(false));
    });
    connect(menu, &QMenu::triggered, this, [this](QAction* action) {
        selectItem(static_cast<int>(m_menu->actions().indexOf(action)));
    });
}

void AppTaskNativeMenu::open()
{
    if (!m_isEnabled || !m_menu)
        return;
    m_menu->popup(m_anchor->mapToGlobal(QPoint(0, m_anchor->height() + 2)));
}

void AppTaskNativeMenu::focusChanged(bool hasFocus)
{
    m_relay.send(AppTaskFieldEventRelay::Event::focus(hasFocus));
}

// The choice is not routed through the relay: it runs straight from the menu's action.
void AppTaskNativeMenu::selectItem(int nativeIndex)
{
    // The entry is a copy, so its id stays valid if onSelect calls update and replaces m_entries.
    if (const auto entry = AppTaskMenuSelection::entry(nativeIndex, m_entries, m_isEnabled)) {
        if (onSelect)
            onSelect(entry->id);
    }
}

} // namespace DesignSystem
