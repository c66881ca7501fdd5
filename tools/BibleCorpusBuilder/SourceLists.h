// The files of a dataset folder checked against the folder's SHA256SUMS list before anything is
// imported from it: the list's own digest is what the registry approves, so only the files it
// names, each with the digest it gives, may be read.
#pragma once

#include "BibleKit/BibleResult.h"

#include <QString>

namespace BibleCorpusBuilder {

// The folder of the datasets folder that `artefact` (a path relative to it) lies in, checked
// once per run: every file the folder's SHA256SUMS names has that digest, and the folder holds
// no other file. The first fault names the file, relative to the datasets folder.
BibleKit::BibleResult<void> verifySourceFolder(const QString& datasetsFolder,
                                               const QString& artefact);

} // namespace BibleCorpusBuilder
