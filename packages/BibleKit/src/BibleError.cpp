/*
 * Keeps one failure as a kind tag and the payload that goes with it. Each wrapping constructor
 * sets both together, and description() dereferences the payload the tag names without testing it,
 * so a new kind needs its constructor and its case. Failures with no error type of their own come
 * from the static factories, which fill only subject and reason.
 */
#include "BibleKit/BibleError.h"

namespace BibleKit {

BibleError::BibleError(ImportGuardError error)
    : m_kind(Kind::importGuard), m_guard(std::move(error))
{
}

BibleError::BibleError(BibleStoreError error) : m_kind(Kind::store), m_store(std::move(error)) {}

BibleError::BibleError(BibleProviderError error)
    : m_kind(Kind::provider), m_provider(std::move(error))
{
}

BibleError::BibleError(BibleBundledDataError error)
    : m_kind(Kind::bundledData), m_bundled(std::move(error))
{
}

BibleError::BibleError(Kind kind, QString subject, QString reason)
    : m_kind(kind), m_subject(std::move(subject)), m_reason(std::move(reason))
{
}

BibleError BibleError::file(const QString& path, const QString& reason)
{
    return {Kind::file, path, reason};
}

BibleError BibleError::decoding(const QString& keyPath, const QString& reason)
{
    return {Kind::decoding, keyPath, reason};
}

BibleError BibleError::cancelled()
{
    return {Kind::cancelled, {}, {}};
}

QString BibleError::description() const
{
    switch (m_kind) {
    case Kind::importGuard:
        return m_guard->description();
    case Kind::store:
        return m_store->description();
    case Kind::provider:
        return m_provider->description();
    case Kind::bundledData:
        return m_bundled->description();
    case Kind::file:
        return QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(m_subject, m_reason);
    case Kind::decoding:
        // An empty subject means the document as a whole, such as a parse failure; an empty reason
        // means only the field is known.
        if (m_subject.isEmpty())
            return QStringLiteral("JSON inválido: %1").arg(m_reason);
        if (m_reason.isEmpty())
            return QStringLiteral("JSON inválido no campo %1.").arg(m_subject);
        // Both values go into one arg() call, so a "%2" inside the field path is not taken for a
        // placeholder.
        return QStringLiteral("JSON inválido no campo %1: %2").arg(m_subject, m_reason);
    case Kind::cancelled:
        return QStringLiteral("A operação foi cancelada.");
    }
    return {};
}

} // namespace BibleKit
