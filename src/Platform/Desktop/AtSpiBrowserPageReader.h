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

struct AtSpiBrowserPageReaderLimits {
    // How long the heartbeat waits for a reading.
    std::chrono::milliseconds heartbeatWait{250};
    // When a reading, counted from its start, gives up on the bus's answers: until then it may
    // go on unseen past the heartbeat's wait.
    std::chrono::milliseconds reading{500};
    // How long switching accessibility on waits for the launcher's answer: a user's press, not
    // a heartbeat.
    std::chrono::milliseconds switchAnswer{2000};
};

class AtSpiBrowserPageReader : public BrowserPageReader {
public:
    using Limits = AtSpiBrowserPageReaderLimits;

    explicit AtSpiBrowserPageReader(QDBusConnection sessionBus = QDBusConnection::sessionBus(),
                                    Limits limits = {});
    // Waits for a reading still running, which its own call limits keep short.
    ~AtSpiBrowserPageReader() override;

    BrowserAutomation::ProbeOutcome probe(const QString& applicationId, qint64 processId) override;
    // Switches the desktop's accessibility on (org.a11y.Status IsEnabled), as the system's
    // accessibility settings would.
    bool allowPageReading() override;

private:
    QDBusConnection m_sessionBus;
    Limits m_limits;
    std::shared_ptr<std::atomic<bool>> m_reading = std::make_shared<std::atomic<bool>>(false);
    QThreadPool m_worker;
};

} // namespace Platform
