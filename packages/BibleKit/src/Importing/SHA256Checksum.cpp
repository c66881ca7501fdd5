/*
 * Turns bytes or whole files into SHA-256 digests written as 64 lowercase hex characters, and
 * checks a file against an expected one. Both digest overloads feed a Sha256Context, which sends
 * the bytes to libcrypto when its functions were found and to Qt's hash otherwise. verify tests
 * the form of the expected text before it opens the file, then compares. The only shared state is
 * the table of libcrypto functions, filled on first use and read-only from then on.
 */
#include "BibleKit/Importing/SHA256Checksum.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLibrary>

#include <openssl/evp.h>
#include <openssl/opensslv.h>

#include <cstdio>
#include <optional>

// libcrypto's SHA-256, many times faster than Qt's (1.4 GB/s against 0.1 on a core with the SHA
// instructions): the shipped databases are hundreds of megabytes, read whole at a first start.
// Loaded on the first digest rather than linked, so that a start that hashes nothing neither maps
// nor relocates it; where it does not load, Qt's SHA-256 gives the same digests, slower.
namespace BibleKit::SHA256Checksum {
namespace {

struct Libcrypto {
    EVP_MD_CTX* (*newContext)();
    void (*freeContext)(EVP_MD_CTX*);
    const EVP_MD* (*sha256)();
    int (*init)(EVP_MD_CTX*, const EVP_MD*, ENGINE*);
    int (*update)(EVP_MD_CTX*, const void*, size_t);
    int (*final)(EVP_MD_CTX*, unsigned char*, unsigned int*);
};

// The cast is unchecked: a field whose type differs from the library's function compiles and goes
// wrong only when called. A symbol that is not found leaves the field null.
template <class Function> void resolve(QLibrary& library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
}

std::optional<Libcrypto> loadLibcrypto()
{
    // The major version comes from the OpenSSL headers this was compiled with, so the library
    // opened has the signatures declared above.
    QLibrary library(QStringLiteral("crypto"), OPENSSL_VERSION_MAJOR);
    // The pointers outlive this local QLibrary, so the library has to stay mapped for the rest of
    // the process.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    Libcrypto found{};
    resolve(library, "EVP_MD_CTX_new", found.newContext);
    resolve(library, "EVP_MD_CTX_free", found.freeContext);
    resolve(library, "EVP_sha256", found.sha256);
    resolve(library, "EVP_DigestInit_ex", found.init);
    resolve(library, "EVP_DigestUpdate", found.update);
    resolve(library, "EVP_DigestFinal_ex", found.final);
    // All or nothing: one missing symbol rejects the whole table, so callers test a single pointer
    // and not six.
    if (found.newContext && found.freeContext && found.sha256 && found.init && found.update &&
        found.final)
        return found;
    std::fprintf(stderr, "SHA-256 sem libcrypto: %s\n", library.errorString().toUtf8().constData());
    return std::nullopt;
}

const Libcrypto* libcrypto()
{
    // Initialised once, even with several threads calling; a failed load is remembered too, so it
    // is neither retried nor reported again.
    static const std::optional<Libcrypto> loaded = loadLibcrypto();
    return loaded ? &*loaded : nullptr;
}

// A running SHA-256; false from any step means libcrypto failed (it only does when memory runs
// out), and the context is freed on every path.
class Sha256Context {
public:
    Sha256Context() : m_crypto(libcrypto())
    {
        if (!m_crypto)
            return;
        m_context = m_crypto->newContext();
        // A constructor cannot return failure, so it is kept in m_ok for add and hex. The Qt path
        // leaves m_ok false and never reads it.
        m_ok = m_context && m_crypto->init(m_context, m_crypto->sha256(), nullptr) == 1;
    }
    ~Sha256Context()
    {
        if (m_context)
            m_crypto->freeContext(m_context);
    }
    // A copy would free the same context twice.
    Sha256Context(const Sha256Context&) = delete;
    Sha256Context& operator=(const Sha256Context&) = delete;

    bool add(const char* bytes, qsizetype size)
    {
        if (!m_crypto) {
            m_qt.addData(QByteArrayView(bytes, size));
            return true;
        }
        // Failure sticks: after one failed step the update is skipped and hex yields nothing.
        m_ok = m_ok && m_crypto->update(m_context, bytes, size_t(size)) == 1;
        return m_ok;
    }

    // Finishes the hash, so call it once, after the last add.
    std::optional<QString> hex()
    {
        if (!m_crypto)
            return QString::fromLatin1(m_qt.result().toHex());
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int size = 0;
        if (!m_ok || m_crypto->final(m_context, digest, &size) != 1)
            return std::nullopt;
        return QString::fromLatin1(
            QByteArray::fromRawData(reinterpret_cast<const char*>(digest), size).toHex());
    }

private:
    const Libcrypto* const m_crypto;
    EVP_MD_CTX* m_context = nullptr;
    bool m_ok = false;
    QCryptographicHash m_qt{QCryptographicHash::Sha256};
};

} // namespace

// The result of add can be ignored because hex reports the same failure; with no error in the
// return type, that failure ends the process.
QString digest(const QByteArray& data)
{
    Sha256Context hash;
    hash.add(data.constData(), data.size());
    const std::optional<QString> hex = hash.hex();
    if (!hex)
        qFatal("libcrypto could not compute a SHA-256");
    return *hex;
}

BibleResult<QString> digest(const QString& filePath)
{
    constexpr qint64 blockSize = 1024 * 1024;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return BibleError::file(filePath, file.errorString());
    Sha256Context hash;
    QByteArray block(blockSize, Qt::Uninitialized);
    while (true) {
        // A read may return less than a block, so only the bytes it reports are hashed; 0 is the
        // end of the file and a negative value an error.
        const qint64 read = file.read(block.data(), blockSize);
        if (read < 0)
            return BibleError::file(filePath, file.errorString());
        if (read == 0)
            break;
        if (!hash.add(block.constData(), read))
            break;
    }
    std::optional<QString> hex = hash.hex();
    if (!hex)
        return BibleError::file(filePath, QStringLiteral("memória insuficiente para o SHA-256"));
    return *hex;
}

BibleResult<void> verify(const QString& filePath, const QString& expected, const QString& label)
{
    if (!isValid(expected))
        return ImportGuardError::invalidChecksum(label);
    BibleResult<QString> computed = digest(filePath);
    if (!computed)
        return computed.error();
    // Computed digests are lowercase while isValid also accepts uppercase, hence the lowering.
    if (computed.value() != expected.toLower())
        return ImportGuardError::checksumMismatch(label);
    return {};
}

bool isValid(const QString& text)
{
    if (text.size() != 64)
        return false;
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    });
}

} // namespace BibleKit::SHA256Checksum
