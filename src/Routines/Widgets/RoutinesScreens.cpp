#include "Routines/Widgets/RoutinesScreens.h"

#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Routines/Widgets/RoutineScreenProvider.h"
#include "Screens/ScreenHost.h"
#include "Screens/Widgets/AreaRegistration.h"
#include "Screens/Widgets/AreaServices.h"
#include "Screens/Widgets/ScreenAreas.h"

void addRoutinesScreens(ScreenAreas& areas, const RoutinesScreenInputs& inputs)
{
    areas.addSidebarPlace(
        {TaskFilter(TaskFilter::Kind::routines), SidebarPlace::Section::tasks, 400});
    areas.add(std::make_unique<RoutineScreenProvider>(inputs.host, inputs.defaults, inputs.clock,
                                                      inputs.synchronizeRoutines));
}

namespace {

// The routines' notifications are replanned by the window after an edit.
void addRoutinesArea(ScreenAreas& areas, AreaServices& services)
{
    addRoutinesScreens(areas, {services.need<ScreenHost>(), services.need<Platform::UserDefaults>(),
                               services.need<const Platform::Clock>(),
                               services.need<std::function<void(const QList<Routine>&)>>()});
}

const AreaRegistration routinesArea{400, &addRoutinesArea};

} // namespace
