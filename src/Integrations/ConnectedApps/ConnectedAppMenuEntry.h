// One entry of a section's "Conectar" menu: its title, what choosing it does, the symbol
// shown beside the title, if any, a text shown after it, and why it cannot be chosen now.
#pragma once

#include <QString>
#include <functional>
#include <optional>

struct ConnectedAppMenuEntry {
    QString title;
    std::function<void()> action;
    std::optional<QString> systemImage;
    std::optional<QString> detail;
    // Set: the entry is disabled, saying this.
    std::optional<QString> disabledReason;
};
