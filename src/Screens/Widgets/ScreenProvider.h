// A screen area's part in a window: the sidebar destinations it shows, the page it makes for
// each (once per window, on first use), and the detail it makes for the kinds of selection it
// claims. A provider reads and changes the window's state only through the `ScreenHost` it was
// made with; the window asks its `ScreenAreas` which provider answers and never names a screen.
#pragma once

#include "Model/Tasks/TaskFilter.h"
#include "Screens/DetailKind.h"

#include <QList>

class QWidget;

class ScreenProvider {
public:
    virtual ~ScreenProvider() = default;

    // The destination kinds whose page this provider makes; an area's own page destinations
    // are claimed as they are registered (`ScreenAreas::addPage`).
    virtual QList<TaskFilter::Kind> destinations() const { return {}; }
    // The page for `destination`, asked once per `pageID()`; the window's content column takes
    // ownership of it. Several destinations may share one page.
    virtual QWidget* makePage(const TaskFilter& destination) = 0;
    // The window shows the page made for `destination`'s kind, for that destination: on
    // navigation and on every change of the window's state while it is shown.
    virtual void showPage(const TaskFilter& destination) = 0;

    // The detail kinds this provider makes.
    virtual QList<DetailKind> detailKinds() const { return {}; }
    // The detail of the host's selection of `kind`, made or brought up to date; null when there
    // is none. The caller places it; a later call may replace it, and the old one then goes.
    virtual QWidget* detail(const DetailKind& kind)
    {
        Q_UNUSED(kind);
        return nullptr;
    }
    // The column shows another provider's detail or none: what this one showed goes.
    virtual void dropDetail() {}
};
