// The data the program ships, in its data folder: the build tree's for the tests and a run from
// the checkout, <prefix>/share/orv-velmo/bible once installed, the first of the two found, once
// per process. With neither, every file reads as missing. The sizes and digests the corpus build
// pinned are compiled in.
#pragma once

#include "BibleKit/BundledData/BibleBundledResources.h"

namespace BibleKit::BibleBundledCorpus {

// Empty when no data folder was found; looked up again on each ask until one is.
const QString& dataFolder();
// The data folder's files with the build's pins.
const BibleBundledResources& shipped();

const BibleCompressedResource& crossReferenceCompressedResource();
const QString& lexicalGlossIndexChecksumSHA256();

BibleResult<BibleSeedDescriptor> descriptor();
BibleResult<BibleAcademicPackDescriptor> academicDescriptor();
BibleResult<QString> crossReferenceCompressedArchivePath();
BibleResult<BibleEvidencePackDescriptor>
crossReferenceDescriptor(const QString& directory, const BibleValidationProofs* proofs = nullptr);
BibleResult<QList<BibleOptionalTranslationPack>> optionalTranslationPacks();
// Computed on the first call, with that call's proofs; every later call in the process answers
// the same, an error too.
BibleResult<BibleLexicalGlossIndex>
lexicalGlossIndex(const BibleValidationProofs* proofs = nullptr);
BibleResult<QString> thirdPartyNotices();
BibleResult<qint64> bundledDatabaseSizeBytes();

} // namespace BibleKit::BibleBundledCorpus
