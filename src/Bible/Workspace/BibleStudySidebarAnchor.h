// A place the study sidebar scrolls to: one original word (by token id) or the word study.
#pragma once

#include <QString>

#include <variant>

struct BibleStudySidebarAnchor {
    struct WordStudy {
        bool operator==(const WordStudy&) const = default;
    };
    std::variant<QString, WordStudy> target;

    static BibleStudySidebarAnchor token(const QString& tokenID) { return {tokenID}; }
    static BibleStudySidebarAnchor wordStudy() { return {WordStudy{}}; }
    // The token id, or none for the word study.
    const QString* tokenID() const { return std::get_if<QString>(&target); }

    bool operator==(const BibleStudySidebarAnchor&) const = default;
};

inline size_t qHash(const BibleStudySidebarAnchor& anchor, size_t seed = 0)
{
    const QString* token = anchor.tokenID();
    return token ? qHash(*token, seed) : qHash(0, seed ^ 0x9e3779b9u);
}
