// The pause before a debounced save, as a seam: the live one is a 300 ms timer on the
// continuous clock; tests inject a fake clock or a wait that fails.
#pragma once

#include <QString>
#include <functional>
#include <optional>

// Starts one wait and calls `done` once it is over, with an error when the wait itself failed.
// Returns the wait's cancel function, after which `done` is never called.
using DebounceWait =
    std::function<std::function<void()>(std::function<void(std::optional<QString> error)> done)>;

// A precise 300 ms single-shot timer on the calling thread's event loop.
DebounceWait defaultDebounceWait();
