// Where the local Jira and Asana schedules are kept.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskScheduleOverlay.h"
#include "Platform/Files/AppPaths.h"

#include <QList>

namespace Platform {
template <class T, class E> class Result;
}

class ExternalTaskScheduleOverlayStoring {
public:
    virtual ~ExternalTaskScheduleOverlayStoring() = default;

    // One per task, in storage-key order; nothing stored is an empty list.
    virtual Platform::Result<QList<ExternalTaskScheduleOverlay>, Platform::FileError>
    loadOverlays() = 0;
    // Replaces the stored list whole, or leaves it as it was.
    virtual Platform::Result<void, Platform::FileError>
    saveOverlays(const QList<ExternalTaskScheduleOverlay>& overlays) = 0;
    // Erases every stored schedule; nothing stored is success.
    virtual Platform::Result<void, Platform::FileError> removeAllStoredOverlays() = 0;
};
