#pragma once
// What a moc command line asks for, as far as the cache needs to know: the header or source it
// reads, where its output and dependency file go. Command lines the cache does not understand
// (a response file, metatype output, no dependency file) are left to moc alone.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace MocCache {

struct MocInvocation {
    std::vector<std::string> arguments;
    std::filesystem::path input;
    std::filesystem::path output;
    std::filesystem::path dependencyFile;
};

std::optional<MocInvocation> cacheableInvocation(const std::vector<std::string>& arguments);

} // namespace MocCache
