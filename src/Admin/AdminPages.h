// The owner's directory page, "Administração": its stored id stays "ownerDirectory".
#pragma once

#include "Model/Tasks/PageDestination.h"

namespace AdminPages {
inline constexpr PageDestination ownerDirectory{u"ownerDirectory", u"Administração", u"lock.shield",
                                                u"lock.shield"};
} // namespace AdminPages
