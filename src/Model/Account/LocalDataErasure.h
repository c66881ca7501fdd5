// What an area managed of its own local data once the store was erased.
#pragma once

#include <QString>

struct LocalDataErasure {
    // False when a sign-in or connection of the area could not be confirmed as gone: the
    // final message then asks to review the connected apps.
    bool integrationsCleared = true;
    // The sentence, starting with a space, that the final message adds for what may remain;
    // empty when everything went.
    QString remainder;
};
