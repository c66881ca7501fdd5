// orv-moc-cache: stands in for moc in the build's AUTOMOC, so that a fresh clone takes moc's
// outputs from a cache beside the compiler's instead of running moc on every header again.
//
// It reads its settings from the file beside it (`orv-moc-cache.conf`: moc=, cache=, source=,
// build=). A result is found by moc's digest, its command line and the content of every file
// the earlier run read (MocResultStore.h); on a miss, or whenever the command line is one it
// does not understand, the real moc runs. A run is kept only when none of the files it read
// was changed after it began (their change times, which no program can set back), since moc
// may have read the earlier content.

#include "ContentDigest.h"
#include "DependencyFile.h"
#include "MocInvocation.h"
#include "MocResultStore.h"
#include "PathPlaceholders.h"
#include "RealMoc.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace MocCache;

constexpr std::string_view keyVersion = "orv-moc-cache key 1";

struct Settings {
    fs::path moc;
    fs::path cache;
    fs::path source;
    fs::path build;
};

std::optional<Settings> readSettings()
{
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        return std::nullopt;
    }
    std::ifstream in(self.parent_path() / (self.filename().string() + ".conf"));
    std::map<std::string, std::string> values;
    for (std::string line; std::getline(in, line);) {
        if (const size_t equals = line.find('='); equals != std::string::npos) {
            values[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    if (values["moc"].empty()) {
        return std::nullopt;
    }
    return Settings{values["moc"], values["cache"], values["source"], values["build"]};
}

bool before(const timespec& time, const timespec& limit)
{
    return time.tv_sec < limit.tv_sec ||
           (time.tv_sec == limit.tv_sec && time.tv_nsec < limit.tv_nsec);
}

void replay(const std::string& text, FILE* stream)
{
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

bool writeBack(const StoredResult& result, const MocInvocation& invocation,
               const PathPlaceholders& paths)
{
    std::error_code error;
    fs::create_directories(invocation.output.parent_path(), error);
    if (!writeWhole(invocation.output, result.output) ||
        !writeWhole(invocation.dependencyFile, paths.reveal(result.dependencies))) {
        return false;
    }
    replay(paths.reveal(result.standardOutput), stdout);
    replay(paths.reveal(result.standardError), stderr);
    return true;
}

// What the finished run read and wrote, if all of it can be kept.
std::optional<std::pair<StoredResult, std::vector<ReadFile>>>
keepable(const MocInvocation& invocation, const MocRun& run, const PathPlaceholders& paths,
         FileDigests& digests, const timespec& started)
{
    std::ifstream outputFile(invocation.output, std::ios::binary);
    std::ifstream dependencyFile(invocation.dependencyFile, std::ios::binary);
    const std::string output{std::istreambuf_iterator<char>(outputFile), {}};
    const std::string dependencies{std::istreambuf_iterator<char>(dependencyFile), {}};
    const auto listed = dependenciesListed(dependencies);
    // A generated file that names this tree's folders would be wrong in another.
    if (!outputFile || !dependencyFile || !listed || listed->empty() || paths.names(output)) {
        return std::nullopt;
    }
    std::vector<ReadFile> read;
    for (const fs::path& file : *listed) {
        // The digest before the times: a change after the times were read would otherwise
        // put the new content's digest beside what moc made of the old.
        const std::optional<std::string> digest =
            file.is_absolute() ? digests.of(file) : std::nullopt;
        struct stat status {};
        if (!digest || ::stat(file.c_str(), &status) != 0 || !before(status.st_mtim, started) ||
            !before(status.st_ctim, started)) {
            return std::nullopt;
        }
        const std::optional<std::string> hidden = paths.hide(file.string());
        if (!hidden || hidden->find('\n') != std::string::npos) {
            return std::nullopt;
        }
        read.emplace_back(*hidden, *digest);
    }
    const auto hiddenDependencies = paths.hide(dependencies);
    const auto hiddenOutput = paths.hide(run.standardOutput);
    const auto hiddenError = paths.hide(run.standardError);
    if (!hiddenDependencies || !hiddenOutput || !hiddenError) {
        return std::nullopt;
    }
    return std::pair{StoredResult{output, *hiddenDependencies, *hiddenOutput, *hiddenError},
                     std::move(read)};
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::optional<Settings> settings = readSettings();
    if (!settings) {
        std::fprintf(stderr, "orv-moc-cache: no moc named in the settings beside the program\n");
        return 2;
    }
    const std::optional<MocInvocation> invocation = cacheableInvocation(arguments);
    if (settings->cache.empty() || settings->source.empty() || settings->build.empty() ||
        !invocation) {
        becomeMoc(settings->moc, arguments);
    }
    // Taken first, from the clock file times come from: a file changed from here on has a
    // change time at or after it.
    timespec started{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &started);

    const std::optional<std::string> mocDigest = fileDigest(settings->moc);
    if (!mocDigest) {
        becomeMoc(settings->moc, arguments);
    }
    const PathPlaceholders paths(settings->source, settings->build);
    std::string key(keyVersion);
    key += "\n" + *mocDigest + "\n" + paths.layout() + "\n";
    for (const std::string& argument : arguments) {
        const std::optional<std::string> hidden = paths.hide(argument);
        if (!hidden) {
            becomeMoc(settings->moc, arguments);
        }
        key += *hidden;
        key += '\0';
    }
    const std::optional<std::string> inputDigest = fileDigest(invocation->input);
    const MocResultStore store(settings->cache);
    if (!inputDigest || !store.prepare()) {
        becomeMoc(settings->moc, arguments);
    }
    key = digestOf(key + "\n" + *inputDigest);

    FileDigests digests;
    if (const auto found = store.find(key, paths, digests)) {
        if (writeBack(*found, *invocation, paths)) {
            return 0;
        }
    }
    const MocRun run = runMoc(settings->moc, arguments, store.scratch());
    replay(run.standardOutput, stdout);
    replay(run.standardError, stderr);
    if (run.exitCode != 0) {
        return run.exitCode;
    }
    if (const auto kept = keepable(*invocation, run, paths, digests, started)) {
        store.store(key, kept->first, kept->second);
    }
    return 0;
}
