/*
 * Builds the errors of the import guard and words them in Portuguese. Each factory fixes the case
 * and fills just the field which that case uses, and description() picks the sentence by the case.
 */
#include "BibleKit/Importing/ImportGuardError.h"

namespace BibleKit {

// Private detail of the factories' results: the item names what was refused, while the schema
// version carries meaning only for unsupportedSchema and is 0 for the other factories.
ImportGuardError::ImportGuardError(Case errorCase, QString item, qint64 schemaVersion)
    : m_case(errorCase), m_item(std::move(item)), m_schemaVersion(schemaVersion)
{
}

ImportGuardError ImportGuardError::blockedDataset(const QString& item)
{
    return {Case::blockedDataset, item, 0};
}

ImportGuardError ImportGuardError::sourceMismatch(const QString& item)
{
    return {Case::sourceMismatch, item, 0};
}

ImportGuardError ImportGuardError::licenseMismatch(const QString& item)
{
    return {Case::licenseMismatch, item, 0};
}

ImportGuardError ImportGuardError::invalidChecksum(const QString& item)
{
    return {Case::invalidChecksum, item, 0};
}

ImportGuardError ImportGuardError::checksumMismatch(const QString& item)
{
    return {Case::checksumMismatch, item, 0};
}

ImportGuardError ImportGuardError::missingAttribution(const QString& item)
{
    return {Case::missingAttribution, item, 0};
}

// The one case about a number and not a named item, so the item stays empty and description()
// prints the version.
ImportGuardError ImportGuardError::unsupportedSchema(qint64 version)
{
    return {Case::unsupportedSchema, QString(), version};
}

QString ImportGuardError::description() const
{
    // There is no default label, so a compiler that warns about unhandled enum values can point
    // out a new case without a sentence.
    switch (m_case) {
    case Case::blockedDataset:
        return QStringLiteral("Dataset bloqueado: ") + m_item + u'.';
    case Case::sourceMismatch:
        return QStringLiteral("A fonte não corresponde ao registro: ") + m_item + u'.';
    case Case::licenseMismatch:
        return QStringLiteral("A licença não corresponde ao registro: ") + m_item + u'.';
    case Case::invalidChecksum:
        return QStringLiteral("Checksum SHA-256 inválido: ") + m_item + u'.';
    case Case::checksumMismatch:
        return QStringLiteral("O arquivo não corresponde ao checksum aprovado: ") + m_item + u'.';
    case Case::missingAttribution:
        return QStringLiteral("Atribuição obrigatória ausente: ") + m_item + u'.';
    case Case::unsupportedSchema:
        return QStringLiteral("Esquema bíblico não suportado: ") +
               QString::number(m_schemaVersion) + u'.';
    }
    // Reached only by a case value not listed above, which gives an empty text.
    return {};
}

} // namespace BibleKit
