// Tells when tracking has just been resumed: the settings record's tracking flag went from
// off to on. The first value seen after a reset only sets the baseline, and a record that
// appears already on (the old value was none, not off) does not count.
#pragma once

#include <optional>

class TrackingResumedWatch {
public:
    // Forgets the last value, so the next one is a baseline again.
    void reset() { m_hasBaseline = false; }
    // Takes the current value (none without a record); true exactly on off to on.
    bool observe(std::optional<bool> trackingEnabled);

private:
    bool m_hasBaseline = false;
    std::optional<bool> m_last;
};
