// The activity area's pages: "Dashboard", "Atividade" and "Automação"; their stored ids stay
// "dashboard", "activity" and "attributionRules".
#pragma once

#include "Model/Tasks/PageDestination.h"

namespace ActivityPages {
inline constexpr PageDestination dashboard{u"dashboard", u"Dashboard", u"chart.bar.xaxis",
                                           u"chart.bar.xaxis"};
inline constexpr PageDestination activity{u"activity", u"Atividade", u"clock.arrow.circlepath",
                                          u"clock.arrow.circlepath"};
inline constexpr PageDestination attributionRules{u"attributionRules", u"Automação",
                                                  u"point.3.connected.trianglepath.dotted",
                                                  u"point.3.connected.trianglepath.dotted"};
} // namespace ActivityPages
