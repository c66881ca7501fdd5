// A sidebar destination that is a page of its own area and no task list: a constant the area
// declares (`inline constexpr PageDestination journal{u"journal", u"Diário", u"book.closed",
// u"book.closed.fill"}`), made a destination with `TaskFilter(journal)`. Its id is what saved
// selections and the global search keep; its icons are SymbolCatalog names.
#pragma once

#include <QStringView>

struct PageDestination {
    QStringView id;
    QStringView title;
    QStringView iconName;
    QStringView selectedIconName;
};
