#include "DesignSystem/Resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initDesignSystemResources()
{
    Q_INIT_RESOURCE(DesignSystem);
}

namespace DesignSystem {

void ensureResources()
{
    static const bool initialised = (initDesignSystemResources(), true);
    Q_UNUSED(initialised);
}

} // namespace DesignSystem
