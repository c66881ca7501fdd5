#include "Screens/Widgets/AreaRegistration.h"

#include <algorithm>

AreaRegistration::AreaRegistration(int order, Add add)
{
    entries().push_back({order, add});
}

std::vector<AreaRegistration::Add> AreaRegistration::all()
{
    std::vector<Entry> sorted = entries();
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    std::vector<Add> adds;
    adds.reserve(sorted.size());
    for (const Entry& entry : sorted)
        adds.push_back(entry.add);
    return adds;
}

// Filled while the program's objects are initialised, before main; read by the windows after.
std::vector<AreaRegistration::Entry>& AreaRegistration::entries()
{
    static std::vector<Entry> registered;
    return registered;
}
