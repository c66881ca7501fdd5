// Enumerations stored as their raw strings. Each one lists its cases once, in a RawCases
// specialisation next to its declaration; these helpers read that list, so the exact stored
// strings live in one place and no caller compares strings of its own.
#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <type_traits>

template <class E> struct RawCase {
    E value;
    QStringView raw;
};

// Specialised for every stored enumeration with
// `static constexpr std::array<RawCase<E>, N> cases`, in the order of its allCases.
template <class E> struct RawCases;

template <class E>
concept RawValueEnum = std::is_enum_v<E> && requires
{
    RawCases<E>::cases;
};

// The raw strings are literals, so the string refers to one instead of copying it, as
// QStringLiteral does: records and statements take these by the thousand.
template <RawValueEnum E> QString rawValue(E value)
{
    for (const RawCase<E>& c : RawCases<E>::cases) {
        if (c.value == value)
            return QString::fromRawData(reinterpret_cast<const QChar*>(c.raw.utf16()),
                                        c.raw.size());
    }
    return {};
}

// The raw string of `value` without a copy, for comparing a stored field with one case.
template <RawValueEnum E> QStringView rawView(E value)
{
    for (const RawCase<E>& c : RawCases<E>::cases) {
        if (c.value == value)
            return c.raw;
    }
    return {};
}

// The case whose raw string is exactly `raw` (letter case, accents and spaces included), or
// none. Readers of stored fields supply their own fallback.
template <RawValueEnum E> std::optional<E> fromRaw(QStringView raw)
{
    for (const RawCase<E>& c : RawCases<E>::cases) {
        if (c.raw == raw)
            return c.value;
    }
    return std::nullopt;
}

template <RawValueEnum E> constexpr auto allCases()
{
    constexpr auto& cases = RawCases<E>::cases;
    std::array<E, cases.size()> values{};
    for (std::size_t i = 0; i < cases.size(); ++i)
        values[i] = cases[i].value;
    return values;
}
