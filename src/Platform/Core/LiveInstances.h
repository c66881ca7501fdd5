// How many objects of a type exist right now, for the types the process means to have once
// (the HTTP transport, the credentials' worker, the sign-in coordinators). Derive from
// `LiveInstances<T>`; `count()` answers from any thread.
#pragma once

#include <atomic>

namespace Platform {

template <class T> class LiveInstances {
public:
    static int count() { return s_count.load(); }

protected:
    LiveInstances() { ++s_count; }
    LiveInstances(const LiveInstances&) { ++s_count; }
    LiveInstances& operator=(const LiveInstances&) = default;
    ~LiveInstances() { --s_count; }

private:
    static inline std::atomic<int> s_count{0};
};

} // namespace Platform
