// A step of the start that shows nothing on the first frame, run once the start's first window
// has painted, behind the turn that follows the paint.
#pragma once

#include <functional>

namespace AfterFirstPaint {

// Call with the application made.
void run(std::function<void()> step);

} // namespace AfterFirstPaint
