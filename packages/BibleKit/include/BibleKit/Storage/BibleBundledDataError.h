// Why a shipped data file could not be used: it is missing from the program's data folder, or
// the licences or the shipped files themselves forbid its distribution. The texts are the ones
// users see, written without accents.
#pragma once

#include <QString>

namespace BibleKit {

class BibleBundledDataError {
public:
    enum class Case { missingResource, distributionBlocked };

    // The file name that was looked for.
    static BibleBundledDataError missingResource(const QString& fileName)
    {
        return {Case::missingResource, fileName};
    }
    static BibleBundledDataError distributionBlocked(const QString& reason)
    {
        return {Case::distributionBlocked, reason};
    }

    Case which() const { return m_case; }
    const QString& payload() const { return m_payload; }
    // "Recurso bíblico ausente: <file>." or "Distribuição do corpus bloqueada: <reason>".
    QString description() const;

    bool operator==(const BibleBundledDataError&) const = default;

private:
    BibleBundledDataError(Case which, QString payload)
        : m_case(which), m_payload(std::move(payload))
    {
    }

    Case m_case;
    QString m_payload;
};

} // namespace BibleKit
