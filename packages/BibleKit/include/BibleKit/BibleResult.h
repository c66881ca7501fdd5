// A value or the Bible error that kept it from being made; the package's operations return one
// instead of throwing.
#pragma once

#include "BibleKit/BibleError.h"

#include <utility>
#include <variant>

namespace BibleKit {

// The variant's index is the state: 0 holds the value, 1 the error. The constructors are implicit
// so that a function can return either one directly.
template <class T> class [[nodiscard]] BibleResult {
public:
    BibleResult(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    BibleResult(BibleError error) : m_state(std::in_place_index<1>, std::move(error)) {}
    // C++ applies at most one user-defined conversion implicitly, so returning a specific error
    // needs its own overload; going through BibleError would take two.
    BibleResult(ImportGuardError error) : BibleResult(BibleError(std::move(error))) {}
    BibleResult(BibleStoreError error) : BibleResult(BibleError(std::move(error))) {}
    BibleResult(BibleProviderError error) : BibleResult(BibleError(std::move(error))) {}
    BibleResult(BibleBundledDataError error) : BibleResult(BibleError(std::move(error))) {}

    bool ok() const { return m_state.index() == 0; }
    // Explicit, so a result works in a condition but does not slip into arithmetic or a bool
    // parameter.
    explicit operator bool() const { return ok(); }

    // Throws std::bad_variant_access when the result holds an error, so test ok() first.
    T& value() & { return std::get<0>(m_state); }
    const T& value() const& { return std::get<0>(m_state); }
    // By value, so that a loop over a temporary's value reads a live object.
    T value() && { return std::get<0>(std::move(m_state)); }
    const T* operator->() const { return &value(); }

    const BibleError& error() const { return std::get<1>(m_state); }

private:
    std::variant<T, BibleError> m_state;
};

// With no value to hold, success is simply the absence of an error, which is why "return {};"
// reports success.
template <> class [[nodiscard]] BibleResult<void> {
public:
    BibleResult() = default;
    BibleResult(BibleError error) : m_error(std::move(error)) {}
    BibleResult(ImportGuardError error) : m_error(BibleError(std::move(error))) {}
    BibleResult(BibleStoreError error) : m_error(BibleError(std::move(error))) {}
    BibleResult(BibleProviderError error) : m_error(BibleError(std::move(error))) {}
    BibleResult(BibleBundledDataError error) : m_error(BibleError(std::move(error))) {}

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }
    // Call only after a failure: dereferencing the empty optional of a success is undefined
    // behaviour, whereas the general template throws.
    const BibleError& error() const { return *m_error; }

private:
    std::optional<BibleError> m_error;
};

} // namespace BibleKit
