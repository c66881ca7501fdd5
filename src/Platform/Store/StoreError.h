// The object store's error: what failed, in Portuguese, with the file's path and SQLite's
// result code where they apply.
#pragma once

#include <QString>
#include <type_traits>

// Declared only: the code that makes or reads a result includes Platform/Core/Result.h.
namespace Platform {
template <class T, class E> class Result;
template <class E> struct Failure;
template <class E> Failure<std::decay_t<E>> failure(E&& error);
} // namespace Platform

namespace Store {

using Platform::failure;
using Platform::Result;

struct StoreError {
    QString message;
    QString description() const { return message; }
};

} // namespace Store
