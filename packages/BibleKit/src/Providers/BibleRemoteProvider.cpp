/*
 * Maps provider kinds to stable text and back, and supplies the fallback answers for providers
 * that cannot serve a passage. rawValue is the single spelling table: parsing, JSON conversion and
 * error descriptions all go through it, so changing a string there changes what fromValue accepts
 * and what users read.
 */
#include "BibleKit/Providers/BibleRemoteProvider.h"

namespace BibleKit {

QString rawValue(BibleProviderKind kind)
{
    switch (kind) {
    case BibleProviderKind::youVersion:
        return QStringLiteral("youVersion");
    case BibleProviderKind::apiBible:
        return QStringLiteral("apiBible");
    case BibleProviderKind::bibleBrain:
        return QStringLiteral("bibleBrain");
    }
    return {};
}

// Compares the text with rawValue of each listed kind, so a new kind must also be in
// allBibleProviderKinds to be parsed. The match is exact and case-sensitive: "apiBible" is found,
// "APIBible" gives nullopt.
std::optional<BibleProviderKind> bibleProviderKindFromRaw(const QString& raw)
{
    for (const BibleProviderKind kind : allBibleProviderKinds) {
        if (rawValue(kind) == raw)
            return kind;
    }
    return std::nullopt;
}

QJsonValue toValue(BibleProviderKind kind)
{
    return rawValue(kind);
}

// Non-string JSON and unknown names both return false, leaving out untouched and the error string
// unset.
bool fromValue(const QJsonValue& value, BibleProviderKind& out, QString&)
{
    const std::optional<BibleProviderKind> kind =
        value.isString() ? bibleProviderKindFromRaw(value.toString()) : std::nullopt;
    if (!kind)
        return false;
    out = *kind;
    return true;
}

QString BibleProviderError::description() const
{
    switch (m_reason) {
    case Reason::notConfigured:
        return QStringLiteral("Provedor não configurado: ") + rawValue(m_kind) + u'.';
    case Reason::unavailable:
        return QStringLiteral("Provedor indisponível: ") + rawValue(m_kind) + u'.';
    case Reason::rejectedByLicense:
        return QStringLiteral("Operação não permitida pela política do provedor: ") +
               rawValue(m_kind) + u'.';
    }
    return {};
}

// Ignores the reference and the other argument and answers notConfigured with the stored kind, so
// callers get an ordinary error result, not a special case.
BibleResult<BibleRemotePassage> UnconfiguredBibleProvider::passage(const BibleReference&,
                                                                   const QString&) const
{
    return BibleProviderError(BibleProviderError::Reason::notConfigured, m_kind);
}

const QStringList& BlockedBibleSources::identifiers()
{
    static const QStringList sources{
        QStringLiteral("biblehub"), QStringLiteral("blue-letter-bible"),
        QStringLiteral("biblia-raizes"), QStringLiteral("logos-content")};
    return sources;
}

} // namespace BibleKit
