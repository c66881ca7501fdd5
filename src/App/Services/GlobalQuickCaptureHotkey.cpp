#include "App/Services/GlobalQuickCaptureHotkey.h"

#include "Platform/Core/Result.h"
#include "Platform/Desktop/WaylandSession.h"
#include "Platform/HotKey/GlobalHotKey.h"
#include "Platform/HotKey/PortalGlobalShortcut.h"

#include <cstdio>

namespace {

void printLine(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

Platform::HotKeyFailure waylandFailure()
{
    return {Platform::HotKeyFailure::Kind::NoKeyboardAccess,
            Platform::HotKeyFailure::waylandSessionStatus};
}

std::unique_ptr<Platform::PortalGlobalShortcut> sessionPortal()
{
    return std::make_unique<Platform::PortalGlobalShortcut>(
        QDBusConnection::sessionBus(),
        Platform::PortalGlobalShortcut::Shortcut{
            QString::fromLatin1(GlobalQuickCaptureHotkey::portalShortcutID),
            QStringLiteral("Abrir a captura rápida do Orv-Velmo"), QStringLiteral("SHIFT+LOGO+n")});
}

} // namespace

GlobalQuickCaptureHotkey::GlobalQuickCaptureHotkey(QObject* parent)
    : GlobalQuickCaptureHotkey(
          Platform::isWaylandSession() ? nullptr : std::make_unique<Platform::GlobalHotKey>(),
          Platform::isWaylandSession() ? sessionPortal() : nullptr, parent)
{
}

GlobalQuickCaptureHotkey::GlobalQuickCaptureHotkey(std::unique_ptr<Platform::GlobalHotKey> key,
                                                   QObject* parent)
    : GlobalQuickCaptureHotkey(std::move(key), nullptr, parent)
{
}

GlobalQuickCaptureHotkey::GlobalQuickCaptureHotkey(
    std::unique_ptr<Platform::PortalGlobalShortcut> portal, QObject* parent)
    : GlobalQuickCaptureHotkey(nullptr, std::move(portal), parent)
{
}

GlobalQuickCaptureHotkey::GlobalQuickCaptureHotkey(
    std::unique_ptr<Platform::GlobalHotKey> key,
    std::unique_ptr<Platform::PortalGlobalShortcut> portal, QObject* parent)
    : QObject(parent), m_key(std::move(key)), m_portal(std::move(portal))
{
    // Queued, so the action never runs inside the key's own event reading.
    if (m_key)
        connect(m_key.get(), &Platform::GlobalHotKey::pressed, this,
                &GlobalQuickCaptureHotkey::fire, Qt::QueuedConnection);
    if (m_portal) {
        connect(m_portal.get(), &Platform::PortalGlobalShortcut::pressed, this,
                &GlobalQuickCaptureHotkey::fire, Qt::QueuedConnection);
        connect(m_portal.get(), &Platform::PortalGlobalShortcut::failed, this,
                [](const QString& reason) {
                    printLine(waylandFailure().line());
                    qWarning("%s", qPrintable(reason));
                });
    }
}

GlobalQuickCaptureHotkey::~GlobalQuickCaptureHotkey() = default;

void GlobalQuickCaptureHotkey::start(std::function<void()> onPressed)
{
    m_onPressed = std::move(onPressed);
    if (m_portal) {
        // Without a portal there is nothing to wait for: the line is printed now.
        if (!m_portal->isBound() && !m_portal->isReachable())
            printLine(waylandFailure().line());
        else
            m_portal->bind();
        return;
    }
    if (m_key->isGrabbed())
        return;
    if (auto grabbed = m_key->grab(); !grabbed)
        printLine(grabbed.error().line());
}

void GlobalQuickCaptureHotkey::stop()
{
    if (m_portal)
        m_portal->unbind();
    else
        m_key->ungrab();
}

bool GlobalQuickCaptureHotkey::isRegistered() const
{
    return m_portal ? m_portal->isBound() : m_key->isGrabbed();
}

void GlobalQuickCaptureHotkey::fire()
{
    // A press queued before stop() arrives after it; an unregistered key runs nothing.
    if (m_onPressed && isRegistered())
        m_onPressed();
}
