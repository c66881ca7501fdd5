// The online Bible services a remote provider may stand for, and why such a provider gave no
// passage. No service is configured: every passage the module shows comes from the installed
// corpora.
#pragma once

#include <QJsonValue>
#include <QString>

#include <array>
#include <optional>

namespace BibleKit {

enum class BibleProviderKind { youVersion, apiBible, bibleBrain };

inline constexpr std::array allBibleProviderKinds{
    BibleProviderKind::youVersion, BibleProviderKind::apiBible, BibleProviderKind::bibleBrain};

// "youVersion", "apiBible", "bibleBrain".
QString rawValue(BibleProviderKind kind);
// Exact, case-sensitive match of a raw value.
std::optional<BibleProviderKind> bibleProviderKindFromRaw(const QString& raw);
QJsonValue toValue(BibleProviderKind kind);
bool fromValue(const QJsonValue& value, BibleProviderKind& out, QString& failed);

class BibleProviderError {
public:
    enum class Reason { notConfigured, unavailable, rejectedByLicense };

    BibleProviderError(Reason reason, BibleProviderKind kind) : m_reason(reason), m_kind(kind) {}

    Reason reason() const { return m_reason; }
    BibleProviderKind kind() const { return m_kind; }
    // "Provedor não configurado: apiBible." and the like, without accents.
    QString description() const;

    bool operator==(const BibleProviderError&) const = default;

private:
    Reason m_reason;
    BibleProviderKind m_kind;
};

} // namespace BibleKit
