#include "Routines/Widgets/RoutineScreenProvider.h"

#include "Commands/WriteGate.h"
#include "Routines/RoutinesPageModel.h"
#include "Routines/Widgets/RoutinesView.h"
#include "Screens/ScreenHost.h"

RoutineScreenProvider::RoutineScreenProvider(
    ScreenHost& host, Platform::UserDefaults& defaults, const Platform::Clock& clock,
    std::function<void(const QList<Routine>&)> synchronizeRoutines, QObject* parent)
    : QObject(parent), m_host(host),
      m_page(std::make_unique<RoutinesPageModel>(m_session, defaults, host.writeGate(), clock,
                                                 std::move(synchronizeRoutines)))
{
    connect(&m_host, &ScreenHost::changed, this, [this] {
        if (m_host.localAccountResetInProgress())
            m_session.close();
    });
}

RoutineScreenProvider::~RoutineScreenProvider() = default;

QList<TaskFilter::Kind> RoutineScreenProvider::destinations() const
{
    return {TaskFilter::Kind::routines};
}

QWidget* RoutineScreenProvider::makePage(TaskFilter::Kind)
{
    if (!m_view)
        m_view = new RoutinesView(*m_page);
    return m_view;
}

void RoutineScreenProvider::showPage(const TaskFilter&) {}

RoutinesView* RoutineScreenProvider::view() const
{
    return m_view;
}
