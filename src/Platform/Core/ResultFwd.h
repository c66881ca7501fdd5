// Result named without its definition, for a header that only declares functions returning
// one; the code that reads a result includes Result.h.
#pragma once

namespace Platform {

template <class T, class E> class Result;

} // namespace Platform
