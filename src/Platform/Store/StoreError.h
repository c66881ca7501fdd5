// The object store's error: what failed, in Portuguese, with the file's path and SQLite's
// result code where they apply.
#pragma once

#include "Platform/Core/Result.h"

#include <QString>

namespace Store {

using Platform::failure;
using Platform::Result;

struct StoreError {
    QString message;
    QString description() const { return message; }
};

} // namespace Store
