// One entry of a section's "Conectar" menu: its title and what choosing it does.
#pragma once

#include <QString>
#include <functional>

struct ConnectedAppMenuEntry {
    QString title;
    std::function<void()> action;
};
