// Drops results that arrive too late. Each request takes a ticket; when its result arrives,
// the result is used only while the ticket is still current, so a newer request (or a reset
// of the owner) silently outdates every older one.
#pragma once

#include <QtGlobal>
#include <atomic>

namespace Platform {

class RequestGeneration {
public:
    using Ticket = quint64;

    // Starts a request: its ticket is current, every earlier one no longer is.
    Ticket next() { return m_generation.fetch_add(1, std::memory_order_acq_rel) + 1; }
    // A default ticket (0) is never current.
    bool isCurrent(Ticket ticket) const
    {
        return ticket != 0 && ticket == m_generation.load(std::memory_order_acquire);
    }
    // Outdates every ticket handed out so far, without starting a request.
    void invalidate() { m_generation.fetch_add(1, std::memory_order_acq_rel); }

private:
    std::atomic<Ticket> m_generation{0};
};

} // namespace Platform
