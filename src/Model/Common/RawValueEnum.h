// Enumerations stored as their raw strings. Each one lists its cases once, beside its
// declaration, in a constexpr `rawCases(E)` that argument lookup finds:
//
//     constexpr std::array<std::pair<E, std::u16string_view>, N> rawCases(E)
//
// in the order of its allCases. That list needs only the standard library, so the many headers
// that name an enumeration do not include this one; the sources that convert it do, and these
// helpers read that list, so the exact stored strings live in one place and no caller compares
// strings of its own.
#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <type_traits>

template <class E>
concept RawValueEnum = std::is_enum_v<E> && requires(E value)
{
    rawCases(value);
};

// The cases of `E`, made once for the program.
template <RawValueEnum E> inline constexpr auto rawCaseList = rawCases(E{});

// The raw strings are literals, so the string refers to one instead of copying it, as
// QStringLiteral does: records and statements take these by the thousand.
template <RawValueEnum E> QString rawValue(E value)
{
    for (const auto& [caseValue, raw] : rawCaseList<E>) {
        if (caseValue == value)
            return QString::fromRawData(reinterpret_cast<const QChar*>(raw.data()),
                                        qsizetype(raw.size()));
    }
    return {};
}

// The raw string of `value` without a copy, for comparing a stored field with one case.
template <RawValueEnum E> QStringView rawView(E value)
{
    for (const auto& [caseValue, raw] : rawCaseList<E>) {
        if (caseValue == value)
            return QStringView(raw.data(), qsizetype(raw.size()));
    }
    return {};
}

// The case whose raw string is exactly `raw` (letter case, accents and spaces included), or
// none. Readers of stored fields supply their own fallback.
template <RawValueEnum E> std::optional<E> fromRaw(QStringView raw)
{
    for (const auto& [caseValue, text] : rawCaseList<E>) {
        if (QStringView(text.data(), qsizetype(text.size())) == raw)
            return caseValue;
    }
    return std::nullopt;
}

template <RawValueEnum E> constexpr auto allCases()
{
    constexpr auto& cases = rawCaseList<E>;
    std::array<E, cases.size()> values{};
    for (std::size_t i = 0; i < cases.size(); ++i)
        values[i] = cases[i].first;
    return values;
}
