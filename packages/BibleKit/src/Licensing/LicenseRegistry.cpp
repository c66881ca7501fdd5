/*
 * Holds licence records keyed by dataset and version, and answers whether content may be used or
 * distributed. What has no record is treated as blocked. Distribution decisions work in layers:
 * the manifest forms pass their datasets to the list form, which checks each one's record and
 * SHA-256 and then asks the single-dataset form about policy and profile. The records are set in
 * the constructor and the queries only read them.
 */
#include "BibleKit/Licensing/LicenseRegistry.h"

#include "BibleKit/Importing/BibleAcademicPackManifest.h"
#include "BibleKit/Importing/BibleCorpusManifest.h"
#include "BibleKit/Importing/BibleEvidencePackManifest.h"

#include <QtGlobal>

#include <algorithm>

namespace BibleKit {

LicenseRegistry::LicenseRegistry(const QList<LicenseRecord>& records)
{
    m_records.reserve(records.size());
    for (const LicenseRecord& record : records) {
        // Inserting a second record under the same id would silently replace the first, and with
        // it a licence decision, so the process is stopped instead.
        if (m_records.contains(record.id()))
            qFatal("Two licence records share the id %s", qPrintable(record.id()));
        m_records.insert(record.id(), record);
    }
}

std::optional<LicenseRecord> LicenseRegistry::record(const QString& datasetID,
                                                     const QString& sourceVersion) const
{
    const auto found = m_records.constFind(datasetID + u'@' + sourceVersion);
    if (found == m_records.cend())
        return std::nullopt;
    return *found;
}

LicensePolicy LicenseRegistry::policy(const QString& datasetID, const QString& sourceVersion) const
{
    const std::optional<LicenseRecord> found = record(datasetID, sourceVersion);
    return found ? found->policy : LicensePolicy::blocked;
}

bool LicenseRegistry::allows(ContentOperation operation, const QString& datasetID,
                             const QString& sourceVersion) const
{
    const std::optional<LicenseRecord> found = record(datasetID, sourceVersion);
    return found && permits(found->policy, operation);
}

QList<LicenseRecord> LicenseRegistry::reviewedRecords() const
{
    QList<LicenseRecord> sorted = m_records.values();
    // The hash gives its values in no fixed order; sorting by id makes the list the same on every
    // call.
    std::sort(sorted.begin(), sorted.end(),
              [](const LicenseRecord& a, const LicenseRecord& b) { return a.id() < b.id(); });
    return sorted;
}

BibleDistributionDecision
LicenseRegistry::distributionDecision(BibleDistributionProfile profile, const QString& datasetID,
                                      const QString& sourceVersion,
                                      const QSet<QString>& writtenApprovalRecordIDs) const
{
    const std::optional<LicenseRecord> found = record(datasetID, sourceVersion);
    if (!found)
        return {false, QStringLiteral("Dataset desconhecido: release bloqueado por padrão.")};
    // Stands before the profile switch so that no profile, and no written approval, can lift a
    // policy that forbids bundling. A personal-only dataset is refused even for development.
    if (found->policy != LicensePolicy::bundledAllowed) {
        return {false, QStringLiteral("A política ") + rawValue(found->policy) +
                           QStringLiteral(" não autoriza bundle.")};
    }
    switch (profile) {
    case BibleDistributionProfile::developmentFull:
        return {true, QStringLiteral("Permitido para desenvolvimento local auditado.")};
    case BibleDistributionProfile::directDistributionReviewed:
        return {
            true,
            QStringLiteral(
                "A licença auditada autoriza redistribuição direta com as obrigações registradas.")};
    case BibleDistributionProfile::appStoreConservative:
        break;
    }
    // Reached only by the conservative profile. Either source is enough, and both are matched on
    // the full id, so an approval for one version does not carry over to the next.
    if (appStoreConservativeAllowlist().contains(found->id()) ||
        writtenApprovalRecordIDs.contains(found->id())) {
        return {
            true,
            QStringLiteral(
                "Recurso e versão auditados para o perfil conservador de loja de aplicativos.")};
    }
    return {false,
            QStringLiteral("Recurso não integra a allowlist jurídica exata do perfil da loja.")};
}

BibleDistributionDecision
LicenseRegistry::distributionDecision(BibleDistributionProfile profile,
                                      const QList<BibleDatasetManifest>& datasets,
                                      const QSet<QString>& writtenApprovalRecordIDs) const
{
    // Without this test an empty list would produce no failures and so count as authorised.
    if (datasets.isEmpty())
        return {false, QStringLiteral("Corpus sem datasets declarados: release bloqueado.")};
    QStringList failures;
    for (const BibleDatasetManifest& dataset : datasets) {
        const QString key = dataset.id();
        const std::optional<LicenseRecord> found = record(dataset.datasetID, dataset.sourceVersion);
        if (!found) {
            failures.append(
                key + QStringLiteral(": Dataset desconhecido: release bloqueado por padrão."));
            // Goes on to the next dataset so that the final reason names every one that failed,
            // each with its first failure only.
            continue;
        }
        // Ties the decision to the exact artefact. A record with no approved digest fails here for
        // whatever the manifest declares. The single-dataset form receives no digest and so cannot
        // make this check; a corpus has to be judged through the list form.
        if (!found->approvedChecksumsSHA256.contains(dataset.checksumSHA256.toLower())) {
            failures.append(
                key +
                QStringLiteral(": SHA-256 não corresponde ao artefato juridicamente auditado."));
            continue;
        }
        const BibleDistributionDecision decision = distributionDecision(
            profile, dataset.datasetID, dataset.sourceVersion, writtenApprovalRecordIDs);
        // One refusal is enough to refuse the whole corpus, as the result is positive only when no
        // failure was collected.
        if (!decision.isAllowed)
            failures.append(key + QStringLiteral(": ") + decision.reason);
    }
    if (failures.isEmpty()) {
        return {true, QStringLiteral("Todos os datasets do corpus foram autorizados para ") +
                          rawValue(profile) + u'.'};
    }
    return {false, failures.join(u' ')};
}

BibleDistributionDecision
LicenseRegistry::distributionDecision(BibleDistributionProfile profile,
                                      const BibleCorpusManifest& manifest,
                                      const QSet<QString>& writtenApprovalRecordIDs) const
{
    // Only the dataset list counts; nothing else in the manifest affects the answer. The same
    // holds for the two forms below.
    return distributionDecision(profile, manifest.datasets, writtenApprovalRecordIDs);
}

BibleDistributionDecision
LicenseRegistry::distributionDecision(BibleDistributionProfile profile,
                                      const BibleAcademicPackManifest& manifest,
                                      const QSet<QString>& writtenApprovalRecordIDs) const
{
    return distributionDecision(profile, manifest.datasets, writtenApprovalRecordIDs);
}

BibleDistributionDecision
LicenseRegistry::distributionDecision(BibleDistributionProfile profile,
                                      const BibleEvidencePackManifest& manifest,
                                      const QSet<QString>& writtenApprovalRecordIDs) const
{
    return distributionDecision(profile, manifest.datasets, writtenApprovalRecordIDs);
}

} // namespace BibleKit
