// The translations that are not shipped but downloaded on request ("porbr2018", "engwebp"):
// each one compressed main-corpus database on the maker's download server, pinned by size and
// digest, with the corpus manifest that ships with the program. An installed pack is the one
// file "velmo-bible-<id>.sqlite" in the translations folder, validated again every time it is
// opened.
#pragma once

#include "BibleKit/BibleResult.h"
#include "BibleKit/Importing/BibleCorpusManifest.h"
#include "BibleKit/Licensing/LicenseRegistry.h"
#include "BibleKit/Storage/BibleStore.h"

#include <QUrl>

#include <functional>
#include <memory>

namespace BibleKit {

struct BibleOptionalTranslationPack {
    // Also the stem of the installed file's name.
    QString id;
    QString name;
    QString abbreviation;
    QString languageCode;
    // The database compressed with Zstandard. The catalogue gives only its path: the program
    // builds in no server, and the download puts the path on the one the user configured.
    QUrl archiveURL;
    QString archiveChecksumSHA256;
    qint64 archiveBytes = 0;
    qint64 databaseBytes = 0;
    BibleCorpusManifest manifest;
};

// A finished download: the file it left, the response's status and its final URL (the
// requested one when no redirect was followed).
struct BibleDownloadedFile {
    QString path;
    int statusCode = 0;
    QUrl finalURL;
};

// Fetches a URL into a temporary file; the program gives its HTTP client.
using BibleDownload = std::function<BibleResult<BibleDownloadedFile>(const QUrl& url)>;

namespace BibleOptionalTranslationInstaller {

// folder / "velmo-bible-<id>.sqlite"; any id but the two known ones is refused.
BibleResult<QString> databasePath(const BibleOptionalTranslationPack& pack, const QString& folder);
// The opened store of a valid installed pack; none when it is not installed.
BibleResult<std::unique_ptr<BibleStore>> installedStore(const BibleOptionalTranslationPack& pack,
                                                        const QString& folder,
                                                        const LicenseRegistry& registry);
// The bytes a volume offers to the user; absent when it reports none.
using CapacityReader = std::function<BibleResult<std::optional<qint64>>(const QString& path)>;

// An installation in two halves around the download, which the program makes with its own HTTP
// client (the download server is its configuration; a test serves it from this computer over
// plain http). The first half checks the catalogue entry, the licence and the free space, and
// answers false when a copy that verifies is already installed. The second checks the answer
// (200, from the download server), the archive's size and digest, decompresses it to exactly
// the pinned size, stages it owner-only, validates it and renames it into place; a failure
// leaves the previous file as it was. The capacity reader is the volume's unless a test gives
// one.
BibleResult<bool> needsDownload(const BibleOptionalTranslationPack& pack, const QString& folder,
                                const QUrl& downloadServer, const LicenseRegistry& registry,
                                const CapacityReader& capacity = {});
BibleResult<void> installDownloaded(const BibleOptionalTranslationPack& pack, const QString& folder,
                                    const QUrl& downloadServer, const BibleDownloadedFile& file,
                                    const LicenseRegistry& registry);
// Both halves around a download that finishes before it returns.
BibleResult<void> install(const BibleOptionalTranslationPack& pack, const QString& folder,
                          const QUrl& downloadServer, const BibleDownload& download,
                          const LicenseRegistry& registry, const CapacityReader& capacity = {});
// Deletes an installed pack and its sidecars; a link or a folder in its place is refused.
BibleResult<void> remove(const BibleOptionalTranslationPack& pack, const QString& folder);

} // namespace BibleOptionalTranslationInstaller

} // namespace BibleKit
