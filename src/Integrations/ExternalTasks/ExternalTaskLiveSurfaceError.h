// A provider with a saved connection whose OAuth configuration this build lacks.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskProvider.h"

struct ExternalTaskLiveSurfaceError {
    ExternalTaskProvider configurationUnavailableForSavedSession = ExternalTaskProvider::jira;

    QString errorDescription() const;
    bool operator==(const ExternalTaskLiveSurfaceError&) const = default;
};
