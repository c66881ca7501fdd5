// The rows of the main window's sidebar, top to bottom: four titled sections (the task lists,
// the spiritual pages, the projects, the intelligence pages) and the footer. The project rows
// come from the window's state; everything else is fixed here.
#pragma once

#include "Model/Tasks/TaskFilter.h"

#include <QList>
#include <QString>
#include <optional>

struct SidebarItem {
    enum class Kind {
        sectionHeader, // `title`, after a divider when `showsDivider`
        destination,   // a row for `filter`; `title` replaces the destination's own title
        spacer,        // 8 points
        placeholder,   // a feature still to come: `title` and `systemImage`, no action
        projectRows,   // one row per project the state lists
        flexibleSpace, // at least 16 points
        footer,        // the forum button and the theme control
    };

    Kind kind;
    QString title;
    std::optional<TaskFilter> filter;
    bool showsDivider = false;
    QString systemImage;
};

namespace SidebarItems {

const QList<SidebarItem>& all();

// Texts of the placeholder of a feature still to come.
inline const QString comingSoonHint = QStringLiteral("Em breve disponível");
inline const QString comingSoonValue = QStringLiteral("Indisponível. Em breve disponível");

} // namespace SidebarItems
