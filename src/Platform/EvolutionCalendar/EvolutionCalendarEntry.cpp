// The module's one entry (EvolutionCalendarModule loads the module and makes its store through
// it). The caller owns the store and keeps the module loaded while the store lives.
#include "Platform/Desktop/GioDBusTypes.h"
#include "Platform/EvolutionCalendar/EvolutionCalendarStore.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT SystemCalendarStore* orvMakeEvolutionCalendarStore()
{
    Platform::registerGioDBusTypes();
    return new EvolutionCalendarStore;
}
