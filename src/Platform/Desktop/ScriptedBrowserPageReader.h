// A browser reader that answers what the caller set, for isolated processes and tests; it
// counts the readings asked of it.
#pragma once

#include "Platform/Desktop/BrowserPageReader.h"

namespace Platform {

class ScriptedBrowserPageReader : public BrowserPageReader {
public:
    BrowserAutomation::ProbeOutcome probe(const QString& applicationId, qint64) override
    {
        ++m_probeCount;
        if (!BrowserAutomation::supported().contains(applicationId))
            return BrowserAutomation::ProbeOutcome::unavailable();
        return m_outcome;
    }

    void setOutcome(const BrowserAutomation::ProbeOutcome& outcome) { m_outcome = outcome; }
    int probeCount() const { return m_probeCount; }

private:
    BrowserAutomation::ProbeOutcome m_outcome;
    int m_probeCount = 0;
};

} // namespace Platform
