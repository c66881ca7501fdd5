// One entry of a section's "Conectar" menu: its title, what choosing it does, and the symbol
// shown beside the title, if any.
#pragma once

#include <QString>
#include <functional>
#include <optional>

struct ConnectedAppMenuEntry {
    QString title;
    std::function<void()> action;
    std::optional<QString> systemImage;
};
