// The runtime and the catalogue over the data this build ships: the main corpus and the
// academic pack read in place, the cross-reference pack restored under the base folder's
// "Bundled", and the optional translations installed under its "Translations". An optional
// translation that does not verify, or a gloss index that cannot be had, is left out and the
// module still starts.
#pragma once

#include "Bible/Feature/BibleFeatureModel.h"
#include "Bible/Feature/BibleRuntime.h"
#include "Bible/Feature/BibleShippedCatalogue.h"

namespace BibleKit {
class BibleValidationProofs;
}

namespace BibleShippedRuntime {

// The reading engine: the main corpus as the pinned database it is, with the installed
// optional translations.
BibleKit::BibleResult<BibleRuntime::Engine> buildReading(bool isRunningForAutomation);
// The study engine beside it: the cross-reference pack restored, the academic pack and the
// gloss index.
BibleKit::BibleResult<BibleRuntime::Engine> buildStudy(const BibleRuntime::Engine& reading,
                                                       bool isRunningForAutomation);
// The same steps over the given folders, with the given proofs of earlier checks: the program
// keeps them in its base folder, the tests beside the build's data folder.
BibleKit::BibleResult<BibleRuntime::Engine>
buildReading(const QString& translationsFolder, const BibleKit::BibleValidationProofs& proofs);
BibleKit::BibleResult<BibleRuntime::Engine>
buildStudy(const BibleKit::BibleEngine& reading, const QString& bundledFolder,
           const BibleKit::BibleValidationProofs& proofs);
// Both steps at once: the study engine.
BibleKit::BibleResult<BibleRuntime::Engine> build(const QString& bundledFolder,
                                                  const QString& translationsFolder,
                                                  const BibleKit::BibleValidationProofs& proofs);
// The process's runtime, building in the two steps, made on first use and kept to the end of
// the process.
BibleRuntime& shared();
BibleShippedCatalogue catalogue();
// What the window's one feature model runs on: this runtime, the shared read scheduler, the
// process's skill control, the standard defaults, the application's clock, the process's
// isolation flags, and the transport the optional translations are downloaded through.
BibleFeatureModel::Services modelServices(Platform::LanguageModel& model,
                                          Assistant::VelmoSkillControl& skills,
                                          const Platform::Clock& clock,
                                          Platform::HttpTransport* transport);

} // namespace BibleShippedRuntime
