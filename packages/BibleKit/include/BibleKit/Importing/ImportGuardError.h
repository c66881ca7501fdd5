// The refusal of a dataset, digest or schema version, with the Portuguese text shown where it
// ends an operation.
#pragma once

#include <QString>

namespace BibleKit {

class ImportGuardError {
public:
    enum class Case {
        blockedDataset,
        sourceMismatch,
        licenseMismatch,
        invalidChecksum,
        checksumMismatch,
        missingAttribution,
        unsupportedSchema
    };

    static ImportGuardError blockedDataset(const QString& item);
    static ImportGuardError sourceMismatch(const QString& item);
    static ImportGuardError licenseMismatch(const QString& item);
    static ImportGuardError invalidChecksum(const QString& item);
    static ImportGuardError checksumMismatch(const QString& item);
    static ImportGuardError missingAttribution(const QString& item);
    static ImportGuardError unsupportedSchema(qint64 version);

    Case errorCase() const { return m_case; }
    // The text payload; empty for an unsupported schema.
    const QString& item() const { return m_item; }
    qint64 schemaVersion() const { return m_schemaVersion; }
    QString description() const;

    bool operator==(const ImportGuardError&) const = default;

private:
    ImportGuardError(Case errorCase, QString item, qint64 schemaVersion);

    Case m_case;
    QString m_item;
    qint64 m_schemaVersion = 0;
};

} // namespace BibleKit
