#include "Platform/Desktop/SystemFontConfiguration.h"

#include <fontconfig/fontconfig.h>

namespace Platform::SystemFontConfiguration {

bool load()
{
    return FcInit() == FcTrue;
}

} // namespace Platform::SystemFontConfiguration
