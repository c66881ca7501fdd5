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
    // https, on the download host; the database compressed with Zstandard.
    QUrl archiveURL;
    QString archiveChecksumSHA256;
    qint64 archiveBytes = 0;
    qint64 databaseBytes = 0;
    BibleCorpusManifest manifest;
};

// A finished download: the file it left, the response's status and its final URL.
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
// Returns once the pack is installed and valid. A copy that verifies is kept without any
// download; otherwise the archive is fetched, checked by size and digest, decompressed, staged
// owner-only, validated and renamed into place. A failure leaves the previous file as it was.
// The capacity reader is the volume's, unless a test gives one.
BibleResult<void>
install(const BibleOptionalTranslationPack& pack, const QString& folder,
        const QString& downloadHost, const BibleDownload& download, const LicenseRegistry& registry,
        const std::function<BibleResult<std::optional<qint64>>(const QString&)>& capacity = {});
// Deletes an installed pack and its sidecars; a link or a folder in its place is refused.
BibleResult<void> remove(const BibleOptionalTranslationPack& pack, const QString& folder);

} // namespace BibleOptionalTranslationInstaller

} // namespace BibleKit
