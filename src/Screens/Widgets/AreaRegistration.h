// An area's one registration, made once in its widgets library as the area joins the build: its
// place among the areas (lower first; the global search lists the areas' tabs, and the first
// claim of a destination wins, in that order) and the function that adds, to each window, its
// screens, destinations, detail kinds, search tabs, palette pages, settings sections and
// local-data hooks from the window's `AreaServices`. The window calls every registered area in
// its place and names none of them.
#pragma once

#include <vector>

class AreaServices;
class ScreenAreas;

class AreaRegistration {
public:
    using Add = void (*)(ScreenAreas& areas, AreaServices& services);

    // Registers `add` at `order`; made as a constant at namespace scope of the area's own file.
    AreaRegistration(int order, Add add);

    // Every area registered, in its place; two in one place in the order they registered.
    static std::vector<Add> all();

private:
    struct Entry {
        int order;
        Add add;
    };
    static std::vector<Entry>& entries();
};
