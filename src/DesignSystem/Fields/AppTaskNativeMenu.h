// The menu behind a task field's menu control: built from the entries, rebuilt on every update
// while it is closed (an open menu is never rebuilt, and closes when its entries change or the
// control is disabled), reporting the chosen entry at once and its opening, closing and the
// control's focus through the event relay.
#pragma once

#include "DesignSystem/Fields/AppTaskFieldEventRelay.h"
#include "DesignSystem/Fields/AppTaskMenuEntry.h"

#include <QMenu>
#include <QPointer>

namespace DesignSystem {

class AppTaskNativeMenu : public QObject {
public:
    AppTaskNativeMenu(QWidget* anchor, AppTaskFieldEventRelay::Schedule schedule = {});
    ~AppTaskNativeMenu() override;

    std::function<void(const QString& id)> onSelect;
    std::function<void(bool isPresented)> onPresentationChange;
    std::function<void(bool isFocused)> onFocusChange;

    void update(const QString& title, const QList<AppTaskMenuEntry>& entries,
                const QString& selectedID, const std::optional<QString>& selectedTitle,
                bool isEnabled);
    // Opens the menu under the anchor, unless the control is disabled.
    void open();
    // The anchor's focus notices.
    void focusChanged(bool hasFocus);
    // The action of the menu's item at `nativeIndex` (0 is the hidden title).
    void selectItem(int nativeIndex);

    bool isPresented() const { return m_isPresented; }
    QMenu* menu() const { return m_menu; }
    QString accessibilityValue() const { return m_accessibilityValue; }
    const QList<AppTaskMenuEntry>& entries() const { return m_entries; }
    AppTaskFieldEventRelay& relay() { return m_relay; }

private:
    void install(QMenu* menu);

    QWidget* m_anchor;
    AppTaskFieldEventRelay m_relay;
    QPointer<QMenu> m_menu;
    QList<AppTaskMenuEntry> m_entries;
    QString m_accessibilityValue;
    bool m_isEnabled = true;
    bool m_isPresented = false;
};

} // namespace DesignSystem
