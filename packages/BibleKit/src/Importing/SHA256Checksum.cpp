#include "BibleKit/Importing/SHA256Checksum.h"

#include <QFile>

#include <openssl/evp.h>

#include <memory>
#include <optional>

// libcrypto's SHA-256, many times faster than Qt's: the shipped databases are hundreds of
// megabytes, read whole at a first start.
namespace BibleKit::SHA256Checksum {
namespace {

struct Sha256ContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

// A running SHA-256; false from any step means libcrypto failed (it only does when memory runs
// out), and the context is freed on every path.
class Sha256Context {
public:
    Sha256Context() : m_context(EVP_MD_CTX_new())
    {
        m_ok = m_context && EVP_DigestInit_ex(m_context.get(), EVP_sha256(), nullptr) == 1;
    }

    bool add(const char* bytes, qsizetype size)
    {
        m_ok = m_ok && EVP_DigestUpdate(m_context.get(), bytes, size_t(size)) == 1;
        return m_ok;
    }

    std::optional<QString> hex()
    {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int size = 0;
        if (!m_ok || EVP_DigestFinal_ex(m_context.get(), digest, &size) != 1)
            return std::nullopt;
        return QString::fromLatin1(
            QByteArray::fromRawData(reinterpret_cast<const char*>(digest), size).toHex());
    }

private:
    std::unique_ptr<EVP_MD_CTX, Sha256ContextFree> m_context;
    bool m_ok = false;
};

} // namespace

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
