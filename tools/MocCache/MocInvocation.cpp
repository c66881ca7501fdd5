/*
 * Reads a moc command line and decides whether its result can be cached. It walks the arguments
 * once, picking out the input, the output and the dependency file, and returns nothing as soon as
 * a form is met that it does not handle. The full argument list is kept in the result.
 */
#include "MocInvocation.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace MocCache {
namespace {

// moc's options whose value may follow as the next argument.
constexpr std::array<std::string_view, 11> takesValue = {"-o",
                                                         "-I",
                                                         "-F",
                                                         "-D",
                                                         "-U",
                                                         "-M",
                                                         "-p",
                                                         "-b",
                                                         "--include",
                                                         "--dep-file-path",
                                                         "--dep-file-rule-name"};
// Options that write more than the output and its dependency file, or answer instead of
// generating.
constexpr std::array<std::string_view, 6> uncacheable = {
    "--output-json", "--collect-json", "-h", "--help", "-v", "--version"};

// substr clamps to the text's length, so a text shorter than the prefix compares unequal.
bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

} // namespace

std::optional<MocInvocation> cacheableInvocation(const std::vector<std::string>& arguments)
{
    // The program's own name must not be among the arguments, since it would count as a second
    // positional one and the call would be refused.
    MocInvocation invocation{arguments, {}, {}, {}};
    bool writesDependencies = false;
    std::optional<std::string> dependencyPath;
    std::vector<std::string> positional;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // An argument starting with "@" names a file of further options, which this walk would not
        // see. The empty test comes first because front() needs a character.
        if (argument.empty() || argument.front() == '@') {
            return std::nullopt;
        }
        if (std::find(uncacheable.begin(), uncacheable.end(), argument) != uncacheable.end() ||
            startsWith(argument, "--output-json") || startsWith(argument, "--collect-json")) {
            return std::nullopt;
        }
        if (argument == "--output-dep-file") {
            writesDependencies = true;
            continue;
        }
        if (std::find(takesValue.begin(), takesValue.end(), argument) != takesValue.end()) {
            if (i + 1 == arguments.size()) {
                return std::nullopt;
            }
            // Stepping over the value keeps it from being taken for an input: in "-I include a.h"
            // the one positional argument is a.h.
            const std::string& value = arguments[++i];
            if (argument == "-o") {
                invocation.output = value;
            } else if (argument == "--dep-file-path") {
                dependencyPath = value;
            }
            continue;
        }
        // The joined form: "-o/b/moc_a.cpp" gives "/b/moc_a.cpp". A bare "-o" was handled above.
        // When the option is repeated, the last one wins.
        if (startsWith(argument, "-o")) {
            invocation.output = std::string(argument.substr(2));
        } else if (startsWith(argument, "--dep-file-path=")) {
            dependencyPath =
                std::string(argument.substr(std::string_view("--dep-file-path=").size()));
        } else if (argument.front() != '-') {
            positional.emplace_back(argument);
        }
    }
    // Without a dependency file the headers that the output depends on would be unknown.
    if (!writesDependencies || invocation.output.empty() || positional.size() != 1) {
        return std::nullopt;
    }
    invocation.input = positional.front();
    // With no path given, the name is the output's plus ".d": "/b/moc_a.cpp" gives
    // "/b/moc_a.cpp.d".
    invocation.dependencyFile = dependencyPath
                                    ? std::filesystem::path(*dependencyPath)
                                    : std::filesystem::path(invocation.output.string() + ".d");
    // A relative path would mean a different file in another working directory.
    if (!invocation.input.is_absolute() || !invocation.output.is_absolute() ||
        !invocation.dependencyFile.is_absolute()) {
        return std::nullopt;
    }
    return invocation;
}

} // namespace MocCache
