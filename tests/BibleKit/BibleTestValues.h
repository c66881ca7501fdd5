// Readable failure output and the small records the suite builds its cases from.
#pragma once

#include "BibleKit/BibleError.h"
#include "BibleKit/Domain/BibleReference.h"
#include "BibleKit/Domain/SourceProvenance.h"
#include "BibleKit/Importing/BibleDatasetManifest.h"
#include "BibleKit/Licensing/LicenseRegistry.h"

#include <QJsonDocument>
#include <QString>
#include <QTimeZone>

#include <ostream>

// GoogleTest finds PrintTo by argument-dependent lookup, so this overload stands in the global
// namespace beside QString, while the two for the error types stand in BibleKit beside theirs. The
// guillemets make empty text and leading or trailing spaces visible in a failure.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << "«" << text.toStdString() << "»";
}

namespace BibleKit {

inline void PrintTo(const ImportGuardError& error, std::ostream* out)
{
    *out << error.description().toStdString();
}

inline void PrintTo(const BibleError& error, std::ostream* out)
{
    *out << error.description().toStdString();
}

// A verse of a book, by its code ("GEN").
inline BibleReference at(const QString& book, qint64 chapter, qint64 verse,
                         std::optional<QString> subverse = std::nullopt)
{
    return BibleReference(book, chapter, verse, std::move(subverse));
}

inline QDateTime utcSeconds(qint64 seconds)
{
    // A fixed count of seconds in UTC keeps expected dates independent of the machine's clock and
    // time zone.
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
}

inline SourceProvenance sampleProvenance(const QString& datasetID = QStringLiteral("oshb.wlc.text"))
{
    // The values are positional and several neighbours share a type, so two swapped strings would
    // still compile.
    return {QStringLiteral("openscriptures.oshb"),
            datasetID,
            QStringLiteral("2.2"),
            QUrl(QStringLiteral("https://github.com/openscriptures/morphhb")),
            QStringLiteral("Public-Domain"),
            QUrl(QStringLiteral("https://openscriptures.github.io/morphhb/index.html")),
            utcSeconds(1786849200),
            QStringLiteral("0b11ddad55e9bdabe2e58e8117f5cf1958b38bce1caeb34f241ad4e42d43f9b4"),
            QStringLiteral("Open Scriptures Hebrew Bible Project; WLC text"),
            std::nullopt};
}

// A dataset manifest that declares the registry's record exactly as reviewed.
inline BibleDatasetManifest manifestOf(const LicenseRecord& record)
{
    // An empty set has no first element to dereference, so a record without an approved digest
    // gets 64 zeros, which keeps the usual digest length. With several digests the choice is
    // arbitrary, because a QSet has no order.
    const QString digest = record.approvedChecksumsSHA256.isEmpty()
                               ? QString(64, u'0')
                               : *record.approvedChecksumsSHA256.cbegin();
    // The source URL, the retrieval time and the empty last value are fixed here; the rest comes
    // from the record, so a test can then change one field and get one difference.
    return BibleDatasetManifest(record.datasetID, record.sourceID, record.displayName,
                                record.sourceVersion, QUrl(QStringLiteral("https://example.org/")),
                                record.licenseID, record.licenseURL, utcSeconds(1786000000), digest,
                                record.attribution, std::nullopt);
}

inline QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

inline QJsonObject objectOf(const QByteArray& json)
{
    // Text that does not parse, or whose root is not an object, gives an empty object here instead
    // of an error.
    return QJsonDocument::fromJson(json).object();
}

} // namespace BibleKit
