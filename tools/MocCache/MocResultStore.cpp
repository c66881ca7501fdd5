/*
 * Looks up and saves moc results in a folder that holds manifests and, apart from them, packed
 * results. A lookup compares the digests listed in the key's manifest with those of the files as
 * they are now, and unpacks the first readable result whose files all agree. A save writes the
 * result before the manifest that names it, then may prune. Each text format has a writer and a
 * parser that must change together; what a parser rejects counts as absent.
 */
#include "MocResultStore.h"

#include <array>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace MocCache {
namespace {

namespace fs = std::filesystem;

// A file whose first line differs is not parsed at all, so a change of layout needs a new header
// text.
constexpr std::string_view manifestHeader = "orv-moc-cache manifest 1";
constexpr std::string_view resultHeader = "orv-moc-cache result 1";
constexpr size_t entriesKept = 8;
constexpr auto unusedFor = std::chrono::hours(24 * 14);
constexpr auto pruneEvery = std::chrono::hours(24);

struct ManifestEntry {
    std::string id;
    std::vector<ReadFile> read;
};

std::optional<std::string> readAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return std::move(content).str();
}

std::string uniqueSuffix()
{
    static std::mt19937_64 generator(std::random_device{}() ^ static_cast<uint64_t>(::getpid())
                                                                  << 32);
    return std::to_string(::getpid()) + "-" + std::to_string(generator());
}

// A manifest's entries; none when it does not parse, so that a damaged one is replaced.
std::vector<ManifestEntry> parseManifest(const std::string& text)
{
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != manifestHeader) {
        return {};
    }
    std::vector<ManifestEntry> entries;
    std::optional<ManifestEntry> open;
    while (std::getline(lines, line)) {
        // An entry opens only while none is open and closes only while one is. A last entry
        // without its "end" line discards the whole manifest, so a cut-off list of files is not
        // taken for a complete one.
        if (line.rfind("entry ", 0) == 0 && !open) {
            open = ManifestEntry{line.substr(6), {}};
        } else if (line == "end" && open) {
            entries.push_back(std::move(*open));
            open.reset();
        } else if (const size_t space = line.find(' '); open && space != std::string::npos) {
            // Split at the first space, so a path may hold spaces itself: "ab12 src/my file.h"
            // gives the digest ab12 and the path src/my file.h.
            open->read.emplace_back(line.substr(space + 1), line.substr(0, space));
        } else {
            return {};
        }
    }
    return open ? std::vector<ManifestEntry>{} : entries;
}

std::string writeManifest(const std::vector<ManifestEntry>& entries)
{
    std::string text(manifestHeader);
    text += '\n';
    for (const ManifestEntry& entry : entries) {
        text += "entry " + entry.id + "\n";
        for (const auto& [path, digest] : entry.read) {
            text += digest + " " + path + "\n";
        }
        text += "end\n";
    }
    return text;
}

// The four parts are joined without separators; only the sizes tell where one ends. Parts of 5, 0,
// 2 and 0 bytes give a line with the digest and "5 0 2 0", then 7 bytes of body.
std::string packResult(const StoredResult& result)
{
    const std::string body =
        result.output + result.dependencies + result.standardOutput + result.standardError;
    std::string text(resultHeader);
    text += "\n" + digestOf(body) + " " + std::to_string(result.output.size()) + " " +
            std::to_string(result.dependencies.size()) + " " +
            std::to_string(result.standardOutput.size()) + " " +
            std::to_string(result.standardError.size()) + "\n";
    return text + body;
}

std::optional<StoredResult> unpackResult(const std::string& text)
{
    std::istringstream lines(text);
    std::string header;
    std::string digest;
    std::array<size_t, 4> sizes{};
    if (!std::getline(lines, header) || header != resultHeader) {
        return std::nullopt;
    }
    std::string counts;
    if (!std::getline(lines, counts)) {
        return std::nullopt;
    }
    std::istringstream fields(counts);
    fields >> digest >> sizes[0] >> sizes[1] >> sizes[2] >> sizes[3];
    if (!fields) {
        return std::nullopt;
    }
    const size_t start = header.size() + 1 + counts.size() + 1;
    // When the text ends right after the counts with no newline, `start` is one past its end;
    // without the clamp substr would throw instead of giving an empty body.
    const std::string_view body = std::string_view(text).substr(std::min(start, text.size()));
    if (body.size() != sizes[0] + sizes[1] + sizes[2] + sizes[3] || digestOf(body) != digest) {
        return std::nullopt;
    }
    StoredResult result;
    size_t at = 0;
    // The order must be that of packResult. With sizes 5, 0, 2 and 0 the parts begin at 0, 5, 5
    // and 7; the last is an empty slice at the very end, which substr allows.
    for (auto [part, size] :
         {std::pair{&result.output, sizes[0]}, std::pair{&result.dependencies, sizes[1]},
          std::pair{&result.standardOutput, sizes[2]},
          std::pair{&result.standardError, sizes[3]}}) {
        part->assign(body.substr(at, size));
        at += size;
    }
    return result;
}

// Null times set the modification time to now, the time removeOlderThan goes by.
void markUsed(const fs::path& file)
{
    ::utimensat(AT_FDCWD, file.c_str(), nullptr, 0);
}

void removeOlderThan(const fs::path& folder, fs::file_time_type limit)
{
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code ignored;
        if (it->is_regular_file(ignored) && it->last_write_time(ignored) < limit) {
            fs::remove(it->path(), ignored);
        }
    }
}

} // namespace

bool writeWhole(const fs::path& target, const std::string& content)
{
    const fs::path temporary = target.string() + ".orv-moc-cache-" + uniqueSuffix();
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << content;
        // Closing flushes the buffer, so a full disk may show only here. The stream is tested
        // after it and before the rename, which keeps an incomplete file from replacing the
        // target.
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    fs::rename(temporary, target, error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

MocResultStore::MocResultStore(fs::path folder) : folder_(std::move(folder)) {}

bool MocResultStore::prepare() const
{
    std::error_code error;
    fs::create_directories(scratch(), error);
    return !error;
}

fs::path MocResultStore::scratch() const
{
    return folder_ / "tmp";
}

fs::path MocResultStore::manifestOf(const std::string& key) const
{
    return folder_ / "manifests" / key.substr(0, 2) / key;
}

fs::path MocResultStore::resultOf(const std::string& id) const
{
    return folder_ / "results" / id.substr(0, 2) / id;
}

std::optional<StoredResult> MocResultStore::find(const std::string& key,
                                                 const PathPlaceholders& paths,
                                                 FileDigests& digests) const
{
    const fs::path manifest = manifestOf(key);
    const std::optional<std::string> text = readAll(manifest);
    if (!text) {
        return std::nullopt;
    }
    for (const ManifestEntry& entry : parseManifest(*text)) {
        // An entry that lists no files is no match, as nothing would have been compared.
        bool same = !entry.read.empty();
        for (const auto& [path, digest] : entry.read) {
            // Stored paths hold placeholders and must be revealed for this checkout first. A file
            // without a digest counts as changed, since an empty optional differs from any string.
            if (digests.of(paths.reveal(path)) != digest) {
                same = false;
                break;
            }
        }
        if (!same || entry.id.size() < 2) {
            continue;
        }
        const fs::path resultFile = resultOf(entry.id);
        const std::optional<std::string> packed = readAll(resultFile);
        if (std::optional<StoredResult> result = packed ? unpackResult(*packed) : std::nullopt) {
            // Both are touched because pruning judges each file by its own time.
            markUsed(manifest);
            markUsed(resultFile);
            return result;
        }
    }
    return std::nullopt;
}

void MocResultStore::store(const std::string& key, const StoredResult& result,
                           const std::vector<ReadFile>& read) const
{
    std::string listing;
    for (const auto& [path, digest] : read) {
        listing += digest + " " + path + "\n";
    }
    // The id covers the key and the files read, not the outputs: storing the same inputs again
    // replaces the same result file, while other header content gets a file of its own.
    const std::string id = digestOf(key + "\n" + listing);
    const fs::path resultFile = resultOf(id);
    const fs::path manifest = manifestOf(key);
    std::error_code error;
    fs::create_directories(resultFile.parent_path(), error);
    fs::create_directories(manifest.parent_path(), error);
    if (error || !writeWhole(resultFile, packResult(result))) {
        return;
    }
    // The new entry goes first and the old ones follow in their order, without an earlier one of
    // the same id. With eight old entries and none of that id, seven are taken over and the last
    // drops out; its result file stays until it is pruned.
    std::vector<ManifestEntry> entries{{id, read}};
    const std::optional<std::string> existing = readAll(manifest);
    for (ManifestEntry& entry :
         existing ? parseManifest(*existing) : std::vector<ManifestEntry>{}) {
        if (entry.id != id && entries.size() < entriesKept) {
            entries.push_back(std::move(entry));
        }
    }
    writeWhole(manifest, writeManifest(entries));
    pruneOnceADay();
}

void MocResultStore::pruneOnceADay() const
{
    const fs::path stamp = folder_ / "pruned";
    const auto now = fs::file_time_type::clock::now();
    std::error_code error;
    const auto last = fs::last_write_time(stamp, error);
    if (!error && now - last < pruneEvery) {
        return;
    }
    // The stamp is renewed before the walks, so that other processes storing meanwhile see a
    // recent one and return. A missing stamp, as in a new cache, leads here too.
    if (!writeWhole(stamp, "")) {
        return;
    }
    removeOlderThan(folder_ / "manifests", now - unusedFor);
    removeOlderThan(folder_ / "results", now - unusedFor);
    removeOlderThan(scratch(), now - pruneEvery);
}

} // namespace MocCache
