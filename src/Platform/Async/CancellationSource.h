// The deciding side of cancellation. Copies share one state, so a source can be handed to a
// helper (the deadline race) that cancels on the owner's behalf. The owner of the work keeps
// a source and cancels it when it goes away; cancelling twice does nothing more.
#pragma once

#include "Platform/Async/CancellationToken.h"

#include <memory>

namespace Platform {

class CancellationSource {
public:
    // A new state, not cancelled. It lives on the thread that makes the source.
    CancellationSource();

    CancellationToken token() const;
    bool isCancelled() const;
    // Safe from any thread; tokens' handlers run on their contexts' threads.
    void cancel() const;

private:
    std::shared_ptr<CancellationState> m_state;
};

} // namespace Platform
