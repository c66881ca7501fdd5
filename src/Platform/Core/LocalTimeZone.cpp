#include "Platform/Core/LocalTimeZone.h"

#include <QtGlobal>

namespace Platform::LocalTimeZone {

void readOnce()
{
    // The leading colon names the file glibc reads when TZ is unset; Qt reads it as the
    // system's zone too.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
}

} // namespace Platform::LocalTimeZone
