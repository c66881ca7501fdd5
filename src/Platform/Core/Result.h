// A value or an error, returned instead of thrown across the UI.
#pragma once

#include <utility>
#include <variant>

namespace Platform {

// Carries an error without naming the value type, so one `return failure(...)` suits any Result
// whose error can be built from it.
template <class E> struct Failure {
    E error;
};

// The decay makes the failure own its error: passing a QString variable gives Failure<QString>,
// not a reference to that variable.
template <class E> Failure<std::decay_t<E>> failure(E&& error)
{
    return {std::forward<E>(error)};
}

template <class T, class E> class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    // Built by index, not by type, so T and E may be the same type.
    template <class F> Result(Failure<F> f) : m_state(std::in_place_index<1>, std::move(f.error)) {}

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Check ok() first: std::get throws std::bad_variant_access on a failed result, as error()
    // does on a successful one.
    T& value() & { return std::get<0>(m_state); }
    const T& value() const& { return std::get<0>(m_state); }
    // By value: a reference would outlive the temporary it points into.
    T value() && { return std::get<0>(std::move(m_state)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    const E& error() const { return std::get<1>(m_state); }

private:
    std::variant<T, E> m_state;
};

// With no value to hold, success is the default state. E must be default-constructible, and
// error() on success returns that default instead of throwing.
template <class E> class [[nodiscard]] Result<void, E> {
public:
    Result() = default;
    template <class F> Result(Failure<F> f) : m_error(std::move(f.error)), m_failed(true) {}

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const E& error() const { return m_error; }

private:
    E m_error{};
    bool m_failed = false;
};

} // namespace Platform
