// Why the keychain could not read, write or delete an item, in the system's own words.
#pragma once

#include <QString>

namespace Platform {

struct KeychainError {
    QString message;
};

} // namespace Platform
