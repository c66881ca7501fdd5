// Where the local Jira and Asana schedules are kept, as far as deleting them needs.
#pragma once

#include "Platform/Core/Result.h"
#include "Platform/Files/AppPaths.h"

class ExternalTaskScheduleOverlayStoring {
public:
    virtual ~ExternalTaskScheduleOverlayStoring() = default;

    // Erases every stored schedule; nothing stored is success.
    virtual Platform::Result<void, Platform::FileError> removeAllStoredOverlays() = 0;
};
