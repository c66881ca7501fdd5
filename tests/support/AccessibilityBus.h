// The desktop's accessibility bus on a private session bus: at-spi-bus-launcher and the bus it
// starts, with its socket in a folder of the test's own. A program started with `session`'s
// address as its session bus finds this accessibility bus, as it would the desktop's.
#pragma once

#include "PrivateSessionBus.h"

#include <QDBusConnection>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace TestSupport {

class AccessibilityBus {
public:
    AccessibilityBus();
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    // The private session bus the launcher owns its name on.
    QDBusConnection& session() { return m_session; }
    QString sessionAddress() const { return m_sessionBus.address(); }
    // The accessibility bus's address, empty while the launcher has not answered.
    QString address();
    // What the launcher wrote on its error output.
    QString problem();
    bool isEnabled();
    // The switch a screen reader turns on; the launcher takes the new value through its
    // settings, a moment later, and this waits for it.
    void setEnabled(bool enabled);
    // The bus started and switched on, as a screen reader leaves it; says why not.
    testing::AssertionResult switchOnForAReader();
    // The environment of a program for a reader to read: on the test script's X server, with
    // `sessionBusAddress` as its session bus, where it finds the accessibility bus as it would
    // the desktop's (none is named outright).
    static QProcessEnvironment programEnvironment(const QString& sessionBusAddress);

private:
    QTemporaryDir m_runtime;
    PrivateSessionBus m_sessionBus;
    QDBusConnection m_session;
    QProcess m_launcher;
};

} // namespace TestSupport
