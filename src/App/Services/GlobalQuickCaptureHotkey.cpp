#include "App/Services/GlobalQuickCaptureHotkey.h"

#include "Platform/HotKey/GlobalHotKey.h"

#include <cstdio>

GlobalQuickCaptureHotkey::GlobalQuickCaptureHotkey(QObject* parent)
    : GlobalQuickCaptureHotkey(std::make_unique<Platform::GlobalHotKey>(), parent)
{
}

GlobalQuickCaptureHotkey::GlobalQuickCaptureHotkey(std::unique_ptr<Platform::GlobalHotKey> key,
                                                   QObject* parent)
    : QObject(parent), m_key(std::move(key))
{
    // Queued, so the action never runs inside the key's own event reading.
    connect(m_key.get(), &Platform::GlobalHotKey::pressed, this, &GlobalQuickCaptureHotkey::fire,
            Qt::QueuedConnection);
}

GlobalQuickCaptureHotkey::~GlobalQuickCaptureHotkey() = default;

void GlobalQuickCaptureHotkey::start(std::function<void()> onPressed)
{
    m_onPressed = std::move(onPressed);
    if (m_key->isGrabbed())
        return;
    if (auto grabbed = m_key->grab(); !grabbed) {
        std::printf("%s\n", grabbed.error().line().toUtf8().constData());
        std::fflush(stdout);
    }
}

void GlobalQuickCaptureHotkey::stop()
{
    m_key->ungrab();
}

bool GlobalQuickCaptureHotkey::isRegistered() const
{
    return m_key->isGrabbed();
}

void GlobalQuickCaptureHotkey::fire()
{
    // A press queued before stop() arrives after it; an unregistered key runs nothing.
    if (m_onPressed && m_key->isGrabbed())
        m_onPressed();
}
