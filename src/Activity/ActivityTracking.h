// What the runtime services need of the activity tracker, which implements it.
#pragma once

namespace Store {
class ModelContext;
}

class ActivityTracking {
public:
    virtual ~ActivityTracking() = default;

    // Starts recording into the context; does nothing while it already has a context.
    virtual void start(Store::ModelContext& modelContext) = 0;
    // Closes the open segment and lets go of the context; a later start starts again.
    virtual void stop() = 0;
    // One heartbeat step at once, so a changed tracking or private-mode setting applies
    // without waiting for the next one.
    virtual void pulse() = 0;
};
