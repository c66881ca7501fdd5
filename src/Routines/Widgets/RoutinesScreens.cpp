#include "Routines/Widgets/RoutinesScreens.h"

#include "Routines/Widgets/RoutineScreenProvider.h"
#include "Screens/Widgets/ScreenAreas.h"

void addRoutinesScreens(ScreenAreas& areas, const RoutinesScreenInputs& inputs)
{
    areas.add(std::make_unique<RoutineScreenProvider>(inputs.host, inputs.defaults, inputs.clock,
                                                      inputs.synchronizeRoutines));
}
