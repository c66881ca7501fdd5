// A page the global search lists, as its area registers it (`ScreenAreas::addSearchPage`): the
// destination, its place among the pages (lower first; the window's use the hundreds, from 100
// for Today to 1600 for the settings) and, when set, the words it is found by besides its title.
#pragma once

#include "Model/Tasks/TaskFilter.h"

#include <QString>

struct GlobalSearchPage {
    TaskFilter destination;
    int order = 0;
    QString keywords = {};
};
