// What the stages of the corpus build share: where they read and write, the fixed build instant,
// the manifests of the datasets they read, and what the program pins of the files they wrote.
#pragma once

#include "BibleKit/BibleResult.h"
#include "BibleKit/Importing/BibleDatasetManifest.h"
#include "BibleKit/Storage/BibleCompressedResource.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace BibleCorpusBuilder {

struct BuildFolders {
    // The public datasets, one folder each.
    QString datasets;
    // The program's data folder: what ships.
    QString output;
    // The translation archives that the download server publishes; never shipped.
    QString downloads;
};

// A downloadable translation as the catalogue pins it.
struct TranslationArchive {
    QString id;
    qint64 archiveBytes = 0;
    QString archiveChecksumSHA256;
    qint64 databaseBytes = 0;
};

// Filled in by the stages as they run.
struct ShippedData {
    // Every dataset a shipped database holds, once each, in the order the stages read them.
    QList<BibleKit::BibleDatasetManifest> datasets;
    // The main corpus database's digest, which the program refuses any other than.
    std::optional<QString> mainCorpusChecksumSHA256;
    std::optional<BibleKit::BibleCompressedResource> crossReferences;
    std::optional<QString> lexicalGlossIndexChecksumSHA256;
    QList<TranslationArchive> translations;

    void addDatasets(const QList<BibleKit::BibleDatasetManifest>& manifests);
};

// One step of the build; its summary line goes to the standard output.
struct Stage {
    const char* name;
    BibleKit::BibleResult<QString> (*run)(const BuildFolders& folders, ShippedData& shipped);
};

// Fixed, so that a rebuild of unchanged inputs gives the same rows and the same files.
QDateTime buildInstant();

} // namespace BibleCorpusBuilder
