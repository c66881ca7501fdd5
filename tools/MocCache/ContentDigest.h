#pragma once
// SHA-256 digests in hexadecimal, of bytes and of files, through OpenSSL's libcrypto.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace MocCache {

std::string digestOf(std::string_view bytes);
// The digest of a regular file's content; nothing when it cannot be read.
std::optional<std::string> fileDigest(const std::filesystem::path& file);

// Each file read once per process: one moc run's dependencies are looked up against several
// entries that mostly list the same files.
class FileDigests {
public:
    std::optional<std::string> of(const std::filesystem::path& file);

private:
    std::map<std::filesystem::path, std::optional<std::string>> known_;
};

} // namespace MocCache
