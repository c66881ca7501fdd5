// Reads the page in front of a supported browser's window for the tracker's heartbeat.
// Main thread only; an answer comes back within the reader's own time limit.
#pragma once

#include "Platform/Desktop/BrowserAutomation.h"

namespace Platform {

class BrowserPageReader {
public:
    virtual ~BrowserPageReader() = default;

    // Unavailable at once for an application that is not a supported browser.
    virtual BrowserAutomation::ProbeOutcome probe(const QString& applicationId,
                                                  qint64 processId) = 0;
    // Asks the desktop to let browsers show their pages; false when it cannot. Browsers
    // started before may need a restart to follow.
    virtual bool allowPageReading() { return false; }
};

} // namespace Platform
