// The "Concluídas" destination of a window: the finished tasks, narrowed by the window's search
// and chips, as a list by completion day or as a calendar. A task opened from it shows in the
// window's task inspector; a row's toggle reopens it through the window's task actions.
#pragma once

#include "Screens/Widgets/ScreenProvider.h"

#include <QObject>
#include <QPointer>

class CompletedTasksPageModel;
class CompletedTasksView;
class ScreenHost;
class TaskActions;
namespace Platform {
class UserDefaults;
}

class CompletedScreenProvider final : public QObject, public ScreenProvider {
    Q_OBJECT
public:
    CompletedScreenProvider(ScreenHost& host, TaskActions& tasks, Platform::UserDefaults& defaults,
                            QObject* parent = nullptr);
    ~CompletedScreenProvider() override;

    QList<TaskFilter::Kind> destinations() const override;
    QWidget* makePage(const TaskFilter& destination) override;
    void showPage(const TaskFilter& destination) override;

    CompletedTasksView* view() const;

private:
    ScreenHost& m_host;
    TaskActions& m_tasks;
    Platform::UserDefaults& m_defaults;
    QPointer<CompletedTasksView> m_view;
    CompletedTasksPageModel* m_model = nullptr;
};
