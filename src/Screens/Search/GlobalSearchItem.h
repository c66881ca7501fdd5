// One result of the global search: a page, a tab of a page, a project or a task, with the
// texts that rank it and what opening it shows. The destination carries the identities,
// names and statuses of the moment the list was built; the window looks the live record up
// again when it opens one.
#pragma once

#include "Model/Tasks/TaskFilter.h"
#include "Model/Tasks/TaskStatus.h"
#include "Screens/GlobalSearchSubpage.h"

#include <QString>
#include <variant>

struct GlobalSearchProjectDestination {
    QString id;
    QString name;
    bool operator==(const GlobalSearchProjectDestination&) const = default;
};

struct GlobalSearchTaskDestination {
    QString id;
    TaskStatus status;
    bool operator==(const GlobalSearchTaskDestination&) const = default;
};

using GlobalSearchDestination =
    std::variant<TaskFilter, GlobalSearchSubpage, GlobalSearchProjectDestination,
                 GlobalSearchTaskDestination>;

struct GlobalSearchItem {
    // The raw values order the kinds within one rank.
    enum class Kind { page = 0, subpage = 1, project = 2, task = 3 };

    QString id; // "page:", "subpage:", "project:" or "task:" and the thing's own identifier
    QString title;
    QString subtitle;
    QString iconName;
    QString keywords; // searched, never shown
    Kind kind;
    GlobalSearchDestination destination;

    bool operator==(const GlobalSearchItem&) const = default;
};
