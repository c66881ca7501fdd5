// A kind of item the detail column shows: an id its area defines, its place when several kinds
// are selected at once (the column shows the lowest) and what a new selection of it clears.
// Each area declares its kinds as constants beside its screens and registers them, with their
// titles, from its screen-area function; no list of every kind is kept in one place.
#pragma once

#include <span>
#include <string_view>

class DetailKind {
public:
    // What selecting an item of this kind clears. A kind that clears every other stands alone:
    // every kind that clears the kinds it names clears it too. A kind that clears nothing (a
    // creation form) opens beside what is selected.
    enum class Clears { named, everyOther, nothing };

    // None: no item.
    constexpr DetailKind() = default;
    constexpr DetailKind(std::string_view id, int precedence, Clears clears,
                         std::span<const std::string_view> named = {})
        : m_id(id), m_precedence(precedence), m_clears(clears), m_named(named)
    {
    }

    constexpr bool isNone() const { return m_id.empty(); }
    constexpr std::string_view id() const { return m_id; }
    constexpr int precedence() const { return m_precedence; }
    // Whether a new selection of this kind clears a selected item of `other`.
    bool clears(const DetailKind& other) const;
    // Whether the column shows this kind before `other` when both are selected.
    bool showsBefore(const DetailKind& other) const;

    friend constexpr bool operator==(const DetailKind& a, const DetailKind& b)
    {
        return a.m_id == b.m_id;
    }

private:
    std::string_view m_id;
    int m_precedence = 0;
    Clears m_clears = Clears::nothing;
    std::span<const std::string_view> m_named;
};
