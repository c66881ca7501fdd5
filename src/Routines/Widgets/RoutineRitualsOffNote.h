// Why routines do not notify while the "Rituais locais" switch is off, and the button that opens
// the notification settings where the switch is. Its owner decides when it shows.
#pragma once

#include <QWidget>

class QLabel;
class RoutinesPageModel;
namespace DesignSystem {
class AppActionButton;
}

class RoutineRitualsOffNote final : public QWidget {
public:
    RoutineRitualsOffNote(const QString& text, RoutinesPageModel& page, QWidget* parent = nullptr);

    QLabel* label() const { return m_label; }
    DesignSystem::AppActionButton* openButton() const { return m_open; }

private:
    QLabel* m_label;
    DesignSystem::AppActionButton* m_open;
};
