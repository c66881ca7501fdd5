// The tabs of pages that the global search opens: each belongs to a page and, when opened,
// writes the page's stored view preference first, so the page opens already on that view. The
// values written are the reading pages' own raw texts, not the titles.
#pragma once

#include "Model/Tasks/TaskFilter.h"

#include <QList>
#include <QString>
#include <optional>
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
    // In the order the search lists them.
    enum class Case {
        todayTimeline,
        todayBoard,
        todayList,
        upcomingTwoDays,
        upcomingWeek,
        upcomingMonth,
        upcomingAll,
        completedList,
        completedTwoDays,
        completedWeek,
        completedMonth,
        agendaDay,
        agendaWeek,
        agendaMonth,
        dashboardDay,
        dashboardWeek,
        dashboardMonth,
        activityDay,
        activityThreeDays,
        activityWeek,
        bibleReader,
        bibleStudy,
        bibleTranslations,
        bibleAskVelmo,
        bibleSources,
        settingsAccount,
        settingsUpdates,
        settingsTracking,
        settingsAppearance,
        settingsNotifications,
        settingsLocalAI,
        settingsData,
        settingsLegal,
    };

    explicit GlobalSearchSubpage(Case value) : m_case(value) {}
    static QList<GlobalSearchSubpage> allCases();
    // The subpage whose raw value is `raw`; none for any other text.
    static std::optional<GlobalSearchSubpage> fromRaw(const QString& raw);

    Case value() const { return m_case; }
    QString rawValue() const;
    QString id() const { return rawValue(); }
    QString title() const;
    QString iconName() const;
    TaskFilter page() const;
    GlobalSearchPreference preference() const;

    // Writes the preference into `defaults`: an integer write or a text write.
    void apply(Platform::UserDefaults& defaults) const;

    bool operator==(const GlobalSearchSubpage&) const = default;

private:
    Case m_case;
};
