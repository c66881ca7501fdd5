// What the activity tracker samples of the desktop: the application in front, the seconds
// since the last input, whether window titles may be read, and the moments worth a heartbeat
// at once (another application in front, the machine going to sleep or waking, the session
// locked or unlocked). Main thread only.
#pragma once

#include "Platform/Desktop/FrontmostApplication.h"

#include <QObject>
#include <optional>

namespace Platform {

class DesktopActivity : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // None when no window is in front.
    virtual std::optional<FrontmostApplication> frontmostApplication() = 0;
    // 0 when nothing can tell.
    virtual double secondsSinceLastInput() = 0;
    // Whether the titles of other applications' windows can be read.
    virtual bool isAccessibilityTrusted() = 0;

signals:
    void applicationActivated();
    // The machine goes to sleep (true) or has woken (false).
    void sleepChanged(bool asleep);
    void sessionLockChanged(bool locked);
};

} // namespace Platform
