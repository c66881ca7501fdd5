// A task proposed from one e-mail or one meeting, checked: a title that is not blank, a
// detail that may be empty, and one of the four priorities. The review sheet merges it into
// the draft the user edits; nothing is saved from it directly.
#pragma once

#include "Model/Tasks/TaskPriority.h"

#include <QString>

namespace Assistant {

struct EmailTaskSuggestionResult {
    QString title;
    QString detail;
    TaskPriority priority = TaskPriority::medium;

    bool operator==(const EmailTaskSuggestionResult&) const = default;
};

} // namespace Assistant
