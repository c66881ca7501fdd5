// The moderation queue's filters: the status and reason menus, and a box with the two optional
// date bounds, each a switch that reveals its day picker. Every control writes the query at
// once, even with the value it already holds; the console reloads on a change of value. The
// menus, and the date controls, stand side by side while they fit and stack otherwise.
#pragma once

#include "Integrations/Backend/ForumModerationQuery.h"

#include <QWidget>
#include <array>

class ForumFittingRow;
class QDateEdit;
class QMenu;
namespace DesignSystem {
class AppFilterMenu;
class AppSwitch;
} // namespace DesignSystem
namespace Platform {
class Clock;
}

class ForumModerationFilterBar : public QWidget {
    Q_OBJECT

public:
    explicit ForumModerationFilterBar(const Platform::Clock& clock, QWidget* parent = nullptr);

    // The menus' entries and check marks follow on their next opening.
    void setQuery(const ForumModerationQuery& query);
    const ForumModerationQuery& query() const { return m_query; }

    DesignSystem::AppFilterMenu* statusMenu() const { return m_status; }
    DesignSystem::AppFilterMenu* reasonMenu() const { return m_reason; }
    DesignSystem::AppSwitch* startSwitch() const { return m_startSwitch; }
    DesignSystem::AppSwitch* endSwitch() const { return m_endSwitch; }
    QDateEdit* startPicker() const { return m_startPicker; }
    QDateEdit* endPicker() const { return m_endPicker; }
    bool areMenusStacked() const;
    bool areDatesStacked() const;

signals:
    void queryEdited(const ForumModerationQuery& query);

private:
    void rebuildMenus();
    // "Todos" and one entry a value, the current one checked; each writes `field`.
    template <class Value, std::size_t count, class Title>
    void rebuildMenu(QMenu* menu, std::optional<Value> ForumModerationQuery::*field,
                     const std::array<Value, count>& values, Title title);

    const Platform::Clock& m_clock;
    ForumModerationQuery m_query;
    DesignSystem::AppFilterMenu* m_status;
    DesignSystem::AppFilterMenu* m_reason;
    ForumFittingRow* m_menus;
    ForumFittingRow* m_dates;
    DesignSystem::AppSwitch* m_startSwitch;
    DesignSystem::AppSwitch* m_endSwitch;
    QDateEdit* m_startPicker;
    QDateEdit* m_endPicker;
};
