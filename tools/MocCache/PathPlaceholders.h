#pragma once
// The checkout's and the build's folders written as placeholders and back, so that what a moc
// run in one clone stored is found, and put back with the right paths, in a clone elsewhere.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace MocCache {

class PathPlaceholders {
public:
    PathPlaceholders(std::filesystem::path source, std::filesystem::path build);

    // Both folders replaced wherever they are a whole path or begin one; nothing when the text
    // already holds a placeholder, which the way back could not tell apart.
    std::optional<std::string> hide(std::string_view text) const;
    std::string reveal(std::string_view text) const;
    // Whether either folder appears in the text at all.
    bool names(std::string_view text) const;
    // Where the build lies from the checkout: part of what a moc output depends on, since moc
    // includes its header by a path relative to the output.
    std::string layout() const;

private:
    std::string source_;
    std::string build_;
};

} // namespace MocCache
