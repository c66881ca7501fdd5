/*
 * Puts the routines destination into a window as a search page, a sidebar place among the tasks
 * and a hosted page. The registration object at the end carries addRoutinesArea, which gathers the
 * inputs from the window's services and passes them to addRoutinesScreens.
 */
#include "Routines/Widgets/RoutinesScreens.h"

#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Routines/RoutinesPages.h"
#include "Routines/Widgets/RoutineScreenProvider.h"
#include "Screens/ScreenHost.h"
#include "Screens/Widgets/AreaRegistration.h"
#include "Screens/Widgets/AreaServices.h"
#include "Screens/Widgets/ScreenAreas.h"

void addRoutinesScreens(ScreenAreas& areas, const RoutinesScreenInputs& inputs)
{
    areas.addSearchPage({TaskFilter(RoutinesPages::routines), 400});
    areas.addSidebarPlace({TaskFilter(RoutinesPages::routines), SidebarPlace::Section::tasks, 400});
    // The provider is handed over to the areas; the pointer that comes back only serves to name it
    // as the host of the page.
    auto* provider = areas.add(std::make_unique<RoutineScreenProvider>(
        inputs.host, inputs.defaults, inputs.clock, inputs.synchronizeRoutines));
    areas.addPage(RoutinesPages::routines, *provider);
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
