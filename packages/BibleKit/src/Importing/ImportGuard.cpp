/*
 * Checks a manifest against the license registry before its content is used for an operation, and
 * returns the first rule that fails as an ImportGuardError. The corpus overload checks the schema
 * version and the database checksum, then runs the dataset overload on each entry in order, so one
 * refused dataset refuses the whole corpus.
 */
#include "BibleKit/Importing/ImportGuard.h"

#include "BibleKit/Importing/SHA256Checksum.h"

namespace BibleKit {

BibleResult<void> ImportGuard::validate(const BibleDatasetManifest& manifest,
                                        ContentOperation operation) const
{
    const QString& item = manifest.datasetID;
    if (!m_registry.allows(operation, manifest.datasetID, manifest.sourceVersion))
        return ImportGuardError::blockedDataset(item);
    const std::optional<LicenseRecord> record =
        m_registry.record(manifest.datasetID, manifest.sourceVersion);
    // A dataset version without a record is reported as blocked as well, since there is nothing to
    // compare the manifest with.
    if (!record)
        return ImportGuardError::blockedDataset(item);
    if (record->sourceID != manifest.sourceID)
        return ImportGuardError::sourceMismatch(item);
    if (record->licenseID != manifest.licenseID || record->licenseURL != manifest.licenseURL)
        return ImportGuardError::licenseMismatch(item);
    if (!SHA256Checksum::isValid(manifest.checksumSHA256))
        return ImportGuardError::invalidChecksum(item);
    // Exact text: a digest decoded in upper case is not the reviewed one.
    if (!record->approvedChecksumsSHA256.contains(manifest.checksumSHA256))
        return ImportGuardError::checksumMismatch(item);
    // A blank attribution fails even if the record holds the same blank text. Otherwise the match
    // is exact, so one extra trailing space is refused.
    if (manifest.attribution.trimmed().isEmpty() || manifest.attribution != record->attribution)
        return ImportGuardError::missingAttribution(item);
    return {};
}

BibleResult<void> ImportGuard::validate(const BibleCorpusManifest& manifest,
                                        ContentOperation operation) const
{
    if (manifest.schemaVersion != 1)
        return ImportGuardError::unsupportedSchema(manifest.schemaVersion);
    if (!SHA256Checksum::isValid(manifest.databaseChecksumSHA256))
        return ImportGuardError::invalidChecksum(QStringLiteral("velmo-bible.sqlite"));
    for (const BibleDatasetManifest& dataset : manifest.datasets) {
        BibleResult<void> checked = validate(dataset, operation);
        if (!checked)
            return checked;
    }
    return {};
}

} // namespace BibleKit
