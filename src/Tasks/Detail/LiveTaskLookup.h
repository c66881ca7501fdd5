// The task with a stable id as the store has it now, pending changes included; none once it is
// deleted. The inspector's late answers (a repository sync, an assistant reply) find their task
// again through it, since the record they started from may be gone.
#pragma once

#include <QString>

class IssueTask;
class ScreenContext;

IssueTask* liveTaskWithStableID(const ScreenContext* context, const QString& stableID);
