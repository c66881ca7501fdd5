#pragma once
// moc's results kept on disk, found again by what they were made from.
//
// A manifest, named by the key of a command line (moc's own digest, the command line with the
// checkout's and build's folders as placeholders, the input's content), lists up to eight
// results, each with the digest of every file that moc run read. A result is taken only when
// each of those files has that content now, as the compiler cache does in its direct mode.
// Every file is written under a temporary name and renamed into place, and a result carries
// its own digest, so a reader beside a writer, or after a crash, finds a whole file or none.
// Entries no build used for two weeks are removed, looked for at most once a day.

#include "ContentDigest.h"
#include "PathPlaceholders.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace MocCache {

// A moc run's outputs; all but the generated source with the folders as placeholders.
struct StoredResult {
    std::string output;
    std::string dependencies;
    std::string standardOutput;
    std::string standardError;
};

// A file a moc run read: its path with placeholders, and its content's digest.
using ReadFile = std::pair<std::string, std::string>;

class MocResultStore {
public:
    explicit MocResultStore(std::filesystem::path folder);

    bool prepare() const;
    std::filesystem::path scratch() const;
    std::optional<StoredResult> find(const std::string& key, const PathPlaceholders& paths,
                                     FileDigests& digests) const;
    void store(const std::string& key, const StoredResult& result,
               const std::vector<ReadFile>& read) const;

private:
    std::filesystem::path manifestOf(const std::string& key) const;
    std::filesystem::path resultOf(const std::string& id) const;
    void pruneOnceADay() const;

    std::filesystem::path folder_;
};

// `content` written to a temporary name beside `target` and renamed over it.
bool writeWhole(const std::filesystem::path& target, const std::string& content);

} // namespace MocCache
