// The kinds of item the detail column of a window can show. Past `none`, in the order the column
// gives them precedence when several are selected at once.
#pragma once

enum class DetailContent {
    none,
    task,
    project,
    tag,
    projectCreation,
    tagCreation,
    activityApp,
    activitySegment,
    rule,
    calendarEvent,
    inboxSummary,
    inboxMessage,
};
