/*
 * Computes SHA-256 digests as lowercase hexadecimal through OpenSSL's EVP interface. Bytes in
 * memory and file contents share the same start and finish steps, and a failure in either gives an
 * empty result instead of a partial digest. FileDigests keeps file results by path.
 */
#include "ContentDigest.h"

#include <openssl/evp.h>

#include <array>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace MocCache {
namespace {

struct ContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_MD_CTX, ContextFree>;

// Owns the descriptor and closes it on every return path. A copy would close the same descriptor
// twice.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

Context startDigest()
{
    // A failed allocation and a failed initialisation both come back as a null context, so callers
    // have one test to make.
    Context context(EVP_MD_CTX_new());
    if (context && EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) {
        context.reset();
    }
    return context;
}

std::optional<std::string> finish(EVP_MD_CTX* context)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> raw{};
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context, raw.data(), &length) != 1) {
        return std::nullopt;
    }
    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0xAF gives "af", and the 32 bytes of SHA-256 give 64
        // characters.
        text += hex[raw[i] >> 4];
        text += hex[raw[i] & 0xf];
    }
    return text;
}

} // namespace

std::string digestOf(std::string_view bytes)
{
    const Context context = startDigest();
    if (!context || EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1) {
        // An empty string means failure; empty input still has a 64-character digest.
        return {};
    }
    return finish(context.get()).value_or(std::string{});
}

std::optional<std::string> fileDigest(const std::filesystem::path& file)
{
    const Descriptor opened{::open(file.c_str(), O_RDONLY | O_CLOEXEC)};
    const int fd = opened.fd;
    struct stat status {};
    // The test is made on the opened descriptor, so it concerns the very file that is read. A
    // directory can be opened for reading and is turned away here.
    if (fd < 0 || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    const Context context = startDigest();
    if (!context) {
        return std::nullopt;
    }
    std::array<char, 1 << 16> buffer{};
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0) {
            return std::nullopt;
        }
        // A short read is not the end of the file; only zero is.
        if (got == 0) {
            break;
        }
        if (EVP_DigestUpdate(context.get(), buffer.data(), static_cast<size_t>(got)) != 1) {
            return std::nullopt;
        }
    }
    return finish(context.get());
}

std::optional<std::string> FileDigests::of(const std::filesystem::path& file)
{
    const auto known = known_.find(file);
    if (known != known_.end()) {
        return known->second;
    }
    // Failures are stored as well, so a file that could not be read stays without a digest for
    // this object's lifetime.
    return known_.emplace(file, fileDigest(file)).first->second;
}

} // namespace MocCache
