/*
 * Swaps two folder paths for fixed marks and back by plain text search. `hide` serves what goes
 * into the cache and its keys, `reveal` what comes out, and both rely on the constructor having
 * brought the folders into one form.
 */
#include "PathPlaceholders.h"

namespace MocCache {
namespace {

constexpr std::string_view sourceMark = "@ORV_SOURCE_ROOT@";
constexpr std::string_view buildMark = "@ORV_BUILD_ROOT@";

// Tells /work/app from /work/app2 or /work/app-build; a slash, quote, space or colon after the
// folder ends the name.
bool continuesName(char next)
{
    return (next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z') ||
           (next >= '0' && next <= '9') || next == '.' || next == '_' || next == '-' ||
           next == '+' || next == '~';
}

// Only the character after a match is tested, so a folder joined to an option is found as well:
// /work/app in "-I/work/app/src /work/app2" is replaced once. `folder` must not be empty, or
// `from` would never advance.
std::string replaceFolder(std::string_view text, std::string_view folder, std::string_view mark)
{
    std::string out;
    out.reserve(text.size());
    size_t from = 0;
    for (;;) {
        const size_t at = text.find(folder, from);
        if (at == std::string_view::npos) {
            break;
        }
        const size_t end = at + folder.size();
        const bool whole = end == text.size() || !continuesName(text[end]);
        out.append(text.substr(from, at - from));
        out.append(whole ? mark : folder);
        from = end;
    }
    out.append(text.substr(from));
    return out;
}

std::string replaceAll(std::string_view text, std::string_view what, std::string_view with)
{
    std::string out;
    out.reserve(text.size());
    size_t from = 0;
    for (size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, from)) {
        out.append(text.substr(from, at - from));
        out.append(with);
        from = at + what.size();
    }
    out.append(text.substr(from));
    return out;
}

} // namespace

PathPlaceholders::PathPlaceholders(std::filesystem::path source, std::filesystem::path build)
    : source_(source.lexically_normal().string()), build_(build.lexically_normal().string())
{
    for (std::string* folder : {&source_, &build_}) {
        // With a trailing slash kept, the character after a match would be the first of the next
        // name and the match would be refused. A root folder keeps its only slash.
        while (folder->size() > 1 && folder->back() == '/') {
            folder->pop_back();
        }
    }
}

std::optional<std::string> PathPlaceholders::hide(std::string_view text) const
{
    if (text.find(sourceMark) != std::string_view::npos ||
        text.find(buildMark) != std::string_view::npos) {
        return std::nullopt;
    }
    // The longer first: the build folder usually lies inside the checkout.
    if (build_.size() >= source_.size()) {
        return replaceFolder(replaceFolder(text, build_, buildMark), source_, sourceMark);
    }
    return replaceFolder(replaceFolder(text, source_, sourceMark), build_, buildMark);
}

std::string PathPlaceholders::reveal(std::string_view text) const
{
    return replaceAll(replaceAll(text, buildMark, build_), sourceMark, source_);
}

bool PathPlaceholders::names(std::string_view text) const
{
    return text.find(source_) != std::string_view::npos ||
           text.find(build_) != std::string_view::npos;
}

// For /work/app and /work/out this gives ../out, the same wherever the two lie together.
std::string PathPlaceholders::layout() const
{
    return std::filesystem::path(build_).lexically_relative(source_).string();
}

} // namespace MocCache
