// The quick-capture hot key of the runtime services: the system-wide Super+Shift+N of the
// platform layer, with the action the services give it: an X11 grab, or in a Wayland session
// the desktop portal's global shortcut. A key that cannot be had prints its line on standard
// output and leaves the application working without it (the "Pedir Velmo" command still opens
// quick capture from a main window).
#pragma once

#include "App/Services/QuickCaptureHotkey.h"

#include <QObject>
#include <functional>
#include <memory>

namespace Platform {
class GlobalHotKey;
class PortalGlobalShortcut;
} // namespace Platform

class GlobalQuickCaptureHotkey : public QObject, public QuickCaptureHotkey {
public:
    // Over the session's own way to the key, or over the given one.
    explicit GlobalQuickCaptureHotkey(QObject* parent = nullptr);
    explicit GlobalQuickCaptureHotkey(std::unique_ptr<Platform::GlobalHotKey> key,
                                      QObject* parent = nullptr);
    explicit GlobalQuickCaptureHotkey(std::unique_ptr<Platform::PortalGlobalShortcut> portal,
                                      QObject* parent = nullptr);

    // The portal's shortcut, as it is bound.
    static constexpr const char* portalShortcutID = "quick-capture";
    ~GlobalQuickCaptureHotkey() override;

    void start(std::function<void()> onPressed) override;
    void stop() override;

    bool isRegistered() const;

private:
    GlobalQuickCaptureHotkey(std::unique_ptr<Platform::GlobalHotKey> key,
                             std::unique_ptr<Platform::PortalGlobalShortcut> portal,
                             QObject* parent);
    void fire();

    // One of the two.
    std::unique_ptr<Platform::GlobalHotKey> m_key;
    std::unique_ptr<Platform::PortalGlobalShortcut> m_portal;
    std::function<void()> m_onPressed;
};
