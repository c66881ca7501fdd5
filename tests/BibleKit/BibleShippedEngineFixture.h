// The engine started as the program starts it, on the corpus the build ships, once for a suite;
// the suite skips when the build had no datasets to ship.
#pragma once

#include "BibleKit/BundledData/BibleBundledCorpus.h"
#include "BibleKit/Engine/BibleEngine.h"

#include "BibleCorpusFixture.h"
#include "ShippedBibleChecks.h"

namespace BibleKit {

// Starts one engine for the whole suite and lends it to each test by const reference.
// SetUpTestSuite gathers the descriptors and the gloss index, then boots the engine read-only from
// them. The static pointer carries the outcome: SetUp skips the test while it is null, and
// TearDownTestSuite frees it.
class BibleShippedEngineTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const BibleResult<BibleSeedDescriptor> main = BibleBundledCorpus::descriptor();
        if (!main)
            return;
        // Held until the function returns, so it spans every use of the shared proofs, the
        // engine's start included.
        const TestSupport::ShippedBibleCheckTurn turn;
        const BibleValidationProofs& proofs = TestSupport::shippedBibleProofs();
        const BibleResult<BibleEvidencePackDescriptor> crossReferences =
            BibleBundledCorpus::crossReferenceDescriptor(TestSupport::restoredShippedBiblePacks(),
                                                         &proofs);
        ASSERT_TRUE(crossReferences) << describe(crossReferences.error());
        const BibleResult<BibleAcademicPackDescriptor> academic =
            BibleBundledCorpus::academicDescriptor();
        ASSERT_TRUE(academic) << describe(academic.error());
        const BibleResult<BibleLexicalGlossIndex> index =
            BibleBundledCorpus::lexicalGlossIndex(&proofs);
        ASSERT_TRUE(index) << describe(index.error());
        BibleResult<BibleEngine::Bootstrap> started = BibleEngine::bootstrapBundledReadOnly(
            main.value(), {}, crossReferences.value(), academic.value(), index.value(), {},
            LicenseRegistry::reviewedFoundation(), &proofs);
        ASSERT_TRUE(started) << describe(started.error());
        EXPECT_EQ(started.value().installResult, BibleInstallResult::bundledReadOnly);
        // Set last: any earlier return leaves the pointer null. The copied shared_ptr keeps the
        // engine alive once `started` goes out of scope.
        engine = new std::shared_ptr<const BibleEngine>(started.value().engine);
    }

    static void TearDownTestSuite()
    {
        delete engine;
        // Without this, a repeated run that returns early would find a dangling pointer in SetUp.
        engine = nullptr;
    }

    void SetUp() override
    {
        if (!engine)
            GTEST_SKIP() << "the Bible data was not built (no datasets beside this checkout)";
    }

    // Dereferences unchecked; a skip in SetUp keeps the test body from running with a null
    // pointer.
    static const BibleEngine& shipped() { return **engine; }

    static inline std::shared_ptr<const BibleEngine>* engine = nullptr;
};

} // namespace BibleKit
