#pragma once
// Runs the real moc with a command line as it came.

#include <filesystem>
#include <string>
#include <vector>

namespace MocCache {

struct MocRun {
    int exitCode = 1;
    std::string standardOutput;
    std::string standardError;
};

// moc in this process's place, with its streams as they are: for the runs the cache stays out of.
[[noreturn]] void becomeMoc(const std::filesystem::path& moc,
                            const std::vector<std::string>& arguments);
// moc as a child, its streams kept (through files in `scratch`) so that they can be stored too;
// moc in this process's place when no file can be made there.
MocRun runMoc(const std::filesystem::path& moc, const std::vector<std::string>& arguments,
              const std::filesystem::path& scratch);

} // namespace MocCache
