/*
 * Splits a make-style rule into words and returns the paths after the target. It accepts a narrow
 * form, and anything else yields nothing instead of a guess.
 */
#include "DependencyFile.h"

#include <string>

namespace MocCache {

std::optional<std::vector<std::filesystem::path>> dependenciesListed(std::string_view text)
{
    if (text.find_first_of("$#") != std::string_view::npos) {
        return std::nullopt;
    }
    std::vector<std::filesystem::path> listed;
    std::string word;
    bool ruleSeen = false;
    // Ends the current word, if there is one. The first word has to be the target with its colon
    // attached: "a.cpp: b.h c.h" lists b.h and c.h, while "a.cpp : b.h" is refused.
    const auto endWord = [&] {
        if (word.empty()) {
            return true;
        }
        if (!ruleSeen) {
            if (word.back() != ':') {
                return false;
            }
            ruleSeen = true;
        } else {
            listed.emplace_back(word);
        }
        word.clear();
        return true;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') {
            // Only a line continuation; any other backslash escapes a character.
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
                if (!endWord()) {
                    return std::nullopt;
                }
                continue;
            }
            return std::nullopt;
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            if (!endWord()) {
                return std::nullopt;
            }
            continue;
        }
        word += c;
    }
    // Ends a last word that has no newline after it. Text without a rule gives nothing, but a bare
    // "a.cpp:" gives an empty list.
    if (!endWord() || !ruleSeen) {
        return std::nullopt;
    }
    return listed;
}

} // namespace MocCache
