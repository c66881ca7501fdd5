// A real gnome-keyring of the test's own, started as the test script starts its keyring (an
// empty password line creates and unlocks the login keyring), on a bus of its own whose keyring
// prompter is a FakeKeyringPrompter. A test locks this keyring freely: locking the shared one
// would prompt every test running beside it, and nothing could unlock it again. Children
// started with `environment()` reach it as their desktop's Secret Service, with a home of
// their own.
#pragma once

#include "FakeKeyringPrompter.h"
#include "PrivateSessionBus.h"
#include "TempFolder.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <memory>

namespace TestSupport {

class PrivateKeyring {
public:
    explicit PrivateKeyring(FakeKeyringPrompter::Answer answer);
    ~PrivateKeyring();
    PrivateKeyring(const PrivateKeyring&) = delete;
    PrivateKeyring& operator=(const PrivateKeyring&) = delete;

    // Empty when the keyring serves its bus; else why not.
    QString problem() const { return m_problem; }
    bool isRunning() const { return m_daemon.state() == QProcess::Running; }
    const FakeKeyringPrompter& prompter() const { return *m_prompter; }
    // The test's environment on this bus, with the home, data and runtime folders in `home()`.
    QProcessEnvironment environment() const { return m_environment; }
    const TempFolder& home() const { return m_home; }

    // In a child on the keyring's bus: locks the login keyring, as the desktop does on a
    // screen lock. False when the keyring refused.
    static bool lockLogin();

    // A new connection to the keyring's bus, for a fake service beside it.
    QDBusConnection connect(const QString& name) { return m_bus.connect(name); }

private:
    PrivateSessionBus m_bus;
    TempFolder m_home;
    QProcessEnvironment m_environment;
    std::unique_ptr<FakeKeyringPrompter> m_prompter;
    QProcess m_daemon;
    QString m_problem;
};

} // namespace TestSupport
