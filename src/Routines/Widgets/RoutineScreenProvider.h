// The routines screen of a window: the routines page for its destination, with the editor
// session the window keeps for its whole life, so an open editor and its draft survive leaving
// the page; a local-account reset closes the editor. Its saves and deletions replan the routine
// notifications through the window's planning. The page learns the "Rituais locais" switch from
// the window's settings record, and opens the notification settings where it is.
#pragma once

#include "Routines/RoutineEditorSession.h"
#include "Screens/Widgets/ScreenProvider.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class RoutinesPageModel;
class RoutinesView;
class ScreenHost;
struct Routine;
namespace Platform {
class Clock;
class UserDefaults;
} // namespace Platform

class RoutineScreenProvider final : public QObject, public ScreenProvider {
public:
    RoutineScreenProvider(ScreenHost& host, Platform::UserDefaults& defaults,
                          const Platform::Clock& clock,
                          std::function<void(const QList<Routine>&)> synchronizeRoutines,
                          QObject* parent = nullptr);
    ~RoutineScreenProvider() override;

    QWidget* makePage(const TaskFilter& destination) override;
    void showPage(const TaskFilter& destination) override;

    RoutineEditorSession& session() { return m_session; }
    // Once shown; null before.
    RoutinesView* view() const;

private:
    void readRitualsSwitch();

    ScreenHost& m_host;
    RoutineEditorSession m_session;
    std::unique_ptr<RoutinesPageModel> m_page;
    QPointer<RoutinesView> m_view;
};
