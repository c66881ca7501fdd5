// A set of verses shown as the current verse-scoped workspace's selection (the way back from a
// related passage), loading their chapter first when they lie in another. Only the workspace's
// focused verse goes to the feature model. Main thread only; no widgets.
#pragma once

#include "Bible/Workspace/BibleWorkspace.h"

#include <QList>

#include <BibleKit/Domain/BibleReference.h>

class BibleWorkspacePage;

namespace BibleWorkspaceVerseChoice {

void showWorkspaceSelection(BibleWorkspacePage& page,
                            const QList<BibleKit::BibleReference>& references);

} // namespace BibleWorkspaceVerseChoice
