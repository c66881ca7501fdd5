// Where a verse-scoped workspace offers to go back to after a related passage was opened in it.
#pragma once

#include "Bible/Workspace/BibleWorkspace.h"
#include "BibleKit/Domain/BibleReference.h"

struct BibleWorkspaceReturn {
    BibleWorkspace workspace = BibleWorkspace::reader;
    QList<BibleKit::BibleReference> references;

    bool operator==(const BibleWorkspaceReturn&) const = default;
};
