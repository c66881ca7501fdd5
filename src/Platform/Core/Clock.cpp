/*
 * Supplies the wall clock as one shared object without state, built on the first call.
 */
#include "Platform/Core/Clock.h"

namespace Platform {

namespace {

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
};

} // namespace

const Clock& Clock::system()
{
    static const SystemClock clock;
    return clock;
}

} // namespace Platform
