// The datasets the stages read, declared from the reviewed registry and pinned by the digest of
// their artefact, and the files the stages write: owner-only, replaced whole.
#pragma once

#include "BibleKit/BibleResult.h"
#include "BibleKit/Importing/BibleDatasetManifest.h"
#include "BibleKit/Importing/SHA256Checksum.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace BibleCorpusBuilder {

struct Dataset {
    QString datasetID;
    QString version;
    // Relative to the datasets folder: the one file, or the SHA256SUMS list of a folder.
    QString artefact;
    QString sourceURL;
    std::optional<QString> modifications;
};

// STEPBible's brief Hebrew lexicon, which the academic pack holds and whose Hebrew forms the
// main corpus's Hebrew lemmas take.
const Dataset& hebrewLexiconDataset();

// The registry's record as a manifest, with the artefact's digest, retrieved at the build
// instant, once the artefact's folder holds only the files its SHA256SUMS list names, each with
// its listed digest.
BibleKit::BibleResult<BibleKit::BibleDatasetManifest> manifestOf(const QString& datasetsFolder,
                                                                 const Dataset& dataset);
BibleKit::BibleResult<QList<BibleKit::BibleDatasetManifest>>
manifestsOf(const QString& datasetsFolder, const QList<Dataset>& datasets);

// Written to a temporary file beside the path and renamed over it.
BibleKit::BibleResult<void> writeOwnerOnly(const QString& path, const QByteArray& data);
// Makes a finished staging file owner-only and renames it over the destination.
BibleKit::BibleResult<void> publish(const QString& stagingPath, const QString& destination);
// The file compressed as one Zstandard frame that records its size.
BibleKit::BibleResult<void> compress(const QString& source, const QString& destination);

// A pack writer's finished file made ready to ship: checked by the writer, compacted and closed
// (the writer is released); its digest.
template <class Writer>
BibleKit::BibleResult<QString> finishedDigest(std::unique_ptr<Writer>& writer, const QString& path)
{
    if (BibleKit::BibleResult<void> valid = writer->validate(); !valid)
        return valid.error();
    if (BibleKit::BibleResult<void> compacted = writer->optimize(); !compacted)
        return compacted.error();
    writer.reset();
    return BibleKit::SHA256Checksum::digest(path);
}

} // namespace BibleCorpusBuilder
