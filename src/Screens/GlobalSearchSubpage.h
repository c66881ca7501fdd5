// A tab of a page that the global search opens: it belongs to a page and, when opened, writes
// the page's stored view preference first, so the page opens already on that view. The value
// written is the reading page's own raw text, not the title. Each area registers its pages'
// tabs with its screens (`ScreenAreas::addSearchSubpage`), in the order the search lists them.
#pragma once

#include "Model/Tasks/TaskFilter.h"

#include <QString>
#include <variant>

namespace Platform {
class UserDefaults;
}

// A stored preference's value: a text, or an integer number.
using GlobalSearchPreferenceValue = std::variant<QString, qint64>;

struct GlobalSearchPreference {
    QString key;
    GlobalSearchPreferenceValue value;
    bool operator==(const GlobalSearchPreference&) const = default;
};

class GlobalSearchSubpage {
public:
    // One tab as an area's table writes it; `text` is null for an integer value. A tab of an
    // area's own page names `TaskFilter::Kind::page` and the page.
    struct Row {
        const char16_t* raw;
        const char16_t* title;
        const char16_t* icon;
        TaskFilter::Kind page;
        const char16_t* key;
        const char16_t* text;
        qint64 number = 0;
        const PageDestination* ownPage = nullptr;
    };

    explicit GlobalSearchSubpage(const Row& row);
    GlobalSearchSubpage(QString rawValue, QString title, QString iconName, TaskFilter page,
                        GlobalSearchPreference preference);

    const QString& rawValue() const { return m_rawValue; }
    const QString& id() const { return m_rawValue; }
    const QString& title() const { return m_title; }
    const QString& iconName() const { return m_iconName; }
    const TaskFilter& page() const { return m_page; }
    const GlobalSearchPreference& preference() const { return m_preference; }

    // Writes the preference into `defaults`: an integer write or a text write.
    void apply(Platform::UserDefaults& defaults) const;

    bool operator==(const GlobalSearchSubpage&) const = default;

private:
    QString m_rawValue;
    QString m_title;
    QString m_iconName;
    TaskFilter m_page;
    GlobalSearchPreference m_preference;
};
