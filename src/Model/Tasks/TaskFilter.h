// A destination of the main window's sidebar: the four fixed task lists, one list per project
// and per tag, and every other page: the window's own kinds below, or a `PageDestination` an
// area declares, which needs no kind here. It is also the filter that the task list rules
// apply: the list destinations select tasks by their own rule, and a page lists every open task.
#pragma once

#include "Model/Tasks/PageDestination.h"

#include <QString>

class TaskFilter {
public:
    // The task lists and the pages the window itself names; an area's own page is `page`.
    enum class Kind {
        project,
        tag,
        inbox,
        today,
        upcoming,
        completed,
        bible,
        settings,
        // A page an area declares; last, so the kinds above keep their rows.
        page,
    };

    // The destination of that kind; `project` and `tag` then carry empty texts, so they are
    // normally made with the makers below.
    explicit TaskFilter(Kind kind) : m_kind(kind) {}
    // A project's list: its stableID and its name at the time the value is made.
    static TaskFilter project(const QString& id, const QString& name);
    // A tag's list, by the tag's name as shown.
    static TaskFilter tag(const QString& name);
    // An area's page; `page` is a constant that outlives every destination made of it.
    explicit TaskFilter(const PageDestination& page) : m_kind(Kind::page), m_page(&page) {}

    Kind kind() const { return m_kind; }
    // The carried texts; empty for the other kinds.
    QString projectID() const { return m_kind == Kind::project ? m_first : QString(); }
    QString projectName() const { return m_kind == Kind::project ? m_second : QString(); }
    QString tagName() const { return m_kind == Kind::tag ? m_first : QString(); }

    // "project:" or "tag:" and the carried id or name unchanged; an area's page's own id;
    // otherwise the case name.
    QString id() const;
    // What the page that shows the destination is made for: the case name of a project's or a
    // tag's list ("project", "tag"), else the id.
    QString pageID() const;
    // The area's page; null for the other kinds.
    const PageDestination* page() const { return m_page; }
    QString title() const;
    QString iconName() const;
    QString selectedIconName() const;
    // Whether the destination is a page rather than a task list.
    bool isPage() const;

    // By kind and carried texts, compared exactly: a project destination made before a
    // rename differs from one made after it.
    bool operator==(const TaskFilter&) const = default;

private:
    TaskFilter(Kind kind, const QString& first, const QString& second)
        : m_kind(kind), m_first(first), m_second(second)
    {
    }

    Kind m_kind;
    QString m_first;
    QString m_second;
    const PageDestination* m_page = nullptr;
};

size_t qHash(const TaskFilter& filter, size_t seed = 0);
