// How the sources screen names, describes and groups the installed datasets: a friendly
// Portuguese name, a short publisher name, one plain sentence, a plain licence summary, and
// five categories in a fixed order. Unknown ids get sensible defaults, never an error.
#pragma once

#include "BibleKit/Domain/BibleSourceInfo.h"

#include <QList>
#include <QString>

#include <optional>

enum class BibleSourceCategory {
    translations = 0,
    originals,
    dictionaries,
    studyNotes,
    crossReferences
};

struct BibleSourceGroup {
    BibleSourceCategory category;
    QList<BibleKit::BibleSourceInfo> sources;

    BibleSourceCategory id() const { return category; }
};

namespace BibleSourcePresentation {

// The public name of the cross-reference project, in its friendly and short names.
inline const QString crossReferenceProjectName = QStringLiteral("OpenBible.info");

std::optional<QString> friendlyName(const QString& datasetID);
QString shortName(const QString& datasetID);
QString plainDescription(const QString& datasetID);
QString plainLicense(const QString& licenseID);
BibleSourceCategory category(const QString& datasetID);
// Categories in their order, empty ones left out; inside each, by friendly name (or the
// source's own name) in plain string order, ties in input order.
QList<BibleSourceGroup> grouped(const QList<BibleKit::BibleSourceInfo>& sources);

} // namespace BibleSourcePresentation
