// The rows of the main window's sidebar, top to bottom: four titled sections (the task lists,
// the spiritual pages, the projects, the intelligence pages) and the footer. The sections and
// what stands between their rows are the window's; the destination rows are those the areas
// placed in each section (`ScreenAreas::addSidebarPlace`), and the project rows come from
// the window's state.
#pragma once

#include "Model/Tasks/TaskFilter.h"
#include "Screens/SidebarPlace.h"

#include <QList>
#include <QString>
#include <optional>
#include <vector>

struct SidebarItem {
    enum class Kind {
        sectionHeader, // `title`, after a divider when `showsDivider`
        destination,   // a row for `filter`; `title` replaces the destination's own title
        spacer,        // 8 points
        placeholder,   // a feature still to come: `title` and `systemImage`, no action
        projectRows,   // one row per project the state lists
        flexibleSpace, // at least 16 points
        footer,        // the footer's destination button, when an area placed one, and the theme
    };

    Kind kind;
    QString title;
    std::optional<TaskFilter> filter;
    bool showsDivider = false;
    QString systemImage;
    // The footer's: what a screen reader says its button does.
    QString hint;
};

namespace SidebarItems {

// The window's rows around `places`, each section's in their places.
QList<SidebarItem> of(const std::vector<SidebarPlace>& places);

// Texts of the placeholder of a feature still to come.
inline const QString comingSoonHint = QStringLiteral("Em breve disponível");
inline const QString comingSoonValue = QStringLiteral("Indisponível. Em breve disponível");

} // namespace SidebarItems
