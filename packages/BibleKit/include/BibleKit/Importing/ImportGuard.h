// Whether a dataset version a manifest declares may be used for an operation: the registry's
// record must exist and permit it, and the manifest must name the same source and licence, an
// approved digest and the exact reviewed attribution. The first failing check refuses.
#pragma once

#include "BibleKit/BibleResult.h"
#include "BibleKit/Importing/BibleCorpusManifest.h"
#include "BibleKit/Licensing/LicenseRegistry.h"

namespace BibleKit {

class ImportGuard {
public:
    explicit ImportGuard(LicenseRegistry registry) : m_registry(std::move(registry)) {}

    const LicenseRegistry& registry() const { return m_registry; }

    // Every refusal's payload is the manifest's datasetID alone.
    BibleResult<void> validate(const BibleDatasetManifest& manifest,
                               ContentOperation operation) const;
    // Schema version 1, a well-formed database digest, then each dataset in order.
    BibleResult<void> validate(const BibleCorpusManifest& manifest,
                               ContentOperation operation) const;

private:
    LicenseRegistry m_registry;
};

} // namespace BibleKit
