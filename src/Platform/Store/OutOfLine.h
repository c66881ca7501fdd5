// A stored value most records leave unset (a task's repository branch, its pull request),
// kept behind a pointer made only once the value is set: an unset one costs the pointer alone,
// where a QString costs 24 bytes and an optional one 32 in every record. It reads as the value
// it holds; a text is unset when empty (stored and bound alike), an optional when none.
#pragma once

#include <QString>

#include <concepts>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace Store {

inline bool isUnsetValue(const QString& value)
{
    return value.isEmpty();
}

template <class T> bool isUnsetValue(const std::optional<T>& value)
{
    return !value.has_value();
}

template <class V> class OutOfLine {
public:
    OutOfLine() = default;
    template <class U>
    requires(std::constructible_from<V, U&&> && !std::same_as<std::remove_cvref_t<U>, OutOfLine>)
        OutOfLine(U&& value)
    {
        set(V(std::forward<U>(value)));
    }
    OutOfLine(const OutOfLine& other) { set(other.value()); }
    OutOfLine(OutOfLine&&) noexcept = default;
    OutOfLine& operator=(const OutOfLine& other)
    {
        if (this != &other)
            set(other.value());
        return *this;
    }
    OutOfLine& operator=(OutOfLine&&) noexcept = default;

    const V& value() const { return m_value ? *m_value : unset(); }
    operator const V&() const { return value(); }

    void set(V value)
    {
        if (isUnsetValue(value))
            m_value.reset();
        else if (m_value)
            *m_value = std::move(value);
        else
            m_value = std::make_unique<V>(std::move(value));
    }

    friend bool operator==(const OutOfLine& a, const V& b) { return a.value() == b; }

private:
    static const V& unset()
    {
        static const V none;
        return none;
    }

    std::unique_ptr<V> m_value;
};

} // namespace Store
