// Reads the page in front of a browser through the accessibility bus (AT-SPI2): among the
// bus's clients it takes the browser's process, in its active window the showing web
// document, and that document's address and name. The reading runs on a worker thread; the
// heartbeat waits for it only up to the time limit, and while a slow reading is still
// running no other starts, so a stalled bus never holds the heartbeat for longer.
//
// Accessibility switched off on the desktop reads as a refusal: browsers then expose
// nothing. Anything else that goes wrong is unavailable.
#pragma once

#include "Platform/Desktop/BrowserPageReader.h"

#include <QDBusConnection>
#include <QThreadPool>
#include <atomic>
#include <chrono>
#include <memory>

namespace Platform {

class AtSpiBrowserPageReader : public BrowserPageReader {
public:
    static constexpr std::chrono::milliseconds defaultTimeLimit{250};

    explicit AtSpiBrowserPageReader(QDBusConnection sessionBus = QDBusConnection::sessionBus(),
                                    std::chrono::milliseconds timeLimit = defaultTimeLimit);
    // Waits for a reading still running, which its own call limits keep short.
    ~AtSpiBrowserPageReader() override;

    BrowserAutomation::ProbeOutcome probe(const QString& applicationId, qint64 processId) override;
    // Switches the desktop's accessibility on (org.a11y.Status IsEnabled), as the system's
    // accessibility settings would.
    bool allowPageReading() override;

private:
    QDBusConnection m_sessionBus;
    std::chrono::milliseconds m_timeLimit;
    std::shared_ptr<std::atomic<bool>> m_reading = std::make_shared<std::atomic<bool>>(false);
    QThreadPool m_worker;
};

} // namespace Platform
