// The tabs a real main window's areas register for the global search, in their order.
#pragma once

#include "Screens/GlobalSearchSubpage.h"

#include <QList>

namespace TestSupport {

// Built once, from a window on an empty store.
const QList<GlobalSearchSubpage>& windowSearchSubpages();

} // namespace TestSupport
