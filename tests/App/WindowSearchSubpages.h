// The pages and tabs a real main window's areas register for the global search, in their order.
#pragma once

#include "Screens/GlobalSearchPage.h"
#include "Screens/GlobalSearchSubpage.h"

#include <QList>
#include <vector>

namespace TestSupport {

// Built once, from a window on an empty store.
const QList<GlobalSearchSubpage>& windowSearchSubpages();
const std::vector<GlobalSearchPage>& windowSearchPages();

} // namespace TestSupport
