// Reads one snapshot of OpenBible.info's cross references (a tab-separated file of reader-voted
// links from a verse to a verse or range) into a running cross-reference pack build. The header
// must declare the expected version and the licence; every reference must lie in the 66-book
// canon; each relationship's id hashes its source and target, never its votes. The first bad
// line ends the import, and a snapshot of 300,000 relationships or fewer is refused as
// incomplete after its rows went in, so the build rolls them back.
#pragma once

#include "BibleKit/BibleResult.h"
#include "BibleKit/Importing/BibleCrossReferenceImportReport.h"
#include "BibleKit/Storage/BibleCrossReferenceCorpusWriter.h"

namespace BibleKit::OpenBibleCrossReferenceImporter {

// The publisher's host, which the header carries between "#" and " CC-BY ".
inline constexpr const char* publisherHost = "www.openbible.info";
// Fewer relationships than this, plus one, is an incomplete snapshot.
inline constexpr qint64 completeSnapshotMinimum = 300000;

BibleResult<BibleCrossReferenceImportReport> importFile(const QString& path,
                                                        const QString& datasetVersionID,
                                                        const QString& expectedSourceVersion,
                                                        BibleCrossReferenceCorpusWriter& writer);

} // namespace BibleKit::OpenBibleCrossReferenceImporter
