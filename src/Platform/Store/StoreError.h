// The object store's error: a technical English description of what failed.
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
