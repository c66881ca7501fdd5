// The quick-capture hot key of the runtime services: the system-wide Super+Shift+N of the
// platform layer, with the action the services give it. A key that cannot be had prints its
// line on standard output and leaves the application working without it (the "Pedir Velmo"
// command still opens quick capture from a main window).
#pragma once

#include "App/Services/QuickCaptureHotkey.h"

#include <QObject>
#include <functional>
#include <memory>

namespace Platform {
class GlobalHotKey;
}

class GlobalQuickCaptureHotkey : public QObject, public QuickCaptureHotkey {
    Q_OBJECT
public:
    // Over the system-wide key, or over the given one.
    explicit GlobalQuickCaptureHotkey(QObject* parent = nullptr);
    explicit GlobalQuickCaptureHotkey(std::unique_ptr<Platform::GlobalHotKey> key,
                                      QObject* parent = nullptr);
    ~GlobalQuickCaptureHotkey() override;

    void start(std::function<void()> onPressed) override;
    void stop() override;

    bool isRegistered() const;

private:
    void fire();

    std::unique_ptr<Platform::GlobalHotKey> m_key;
    std::function<void()> m_onPressed;
};
