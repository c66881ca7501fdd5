#include "ActivityScreens/Widgets/ActivityAreaScreens.h"

#include "ActivityScreens/Widgets/ActivityScreenProvider.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardScreenProvider.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Rules/AttributionRule.h"
#include "Screens/ScreenHost.h"
#include "Screens/Widgets/ScreenAreas.h"
#include "Screens/WorkspaceDetailKinds.h"

void addActivityScreens(ScreenAreas& areas, const ActivityScreenInputs& inputs)
{
    areas.add(std::make_unique<ActivityScreenProvider>(inputs.host, inputs.notificationCenter,
                                                       inputs.defaults, inputs.tracker));
    areas.add(std::make_unique<DashboardScreenProvider>(inputs.host, inputs.defaults));

    namespace Kinds = WorkspaceDetailKinds;
    areas.addDetailKind(Kinds::activityApp, [](const ScreenHost& shown) {
        return DetailTitle{*shown.selectedActivityAppIdentity(), QStringLiteral("Aplicativo")};
    });
    areas.addDetailKind(Kinds::activitySegment, [](const ScreenHost& shown) {
        return DetailTitle{shown.selectedActivitySegment()->appName(), QStringLiteral("Atividade")};
    });
    areas.addDetailKind(Kinds::rule, [](const ScreenHost& shown) {
        return DetailTitle{shown.selectedRule()->name(), QStringLiteral("Automação")};
    });
}
