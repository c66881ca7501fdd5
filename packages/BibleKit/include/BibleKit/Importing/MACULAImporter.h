// Reads one MACULA syntax file (tab-separated, one word a row, columns found by header name)
// into the academic pack: one entry per verse whose content sums up every word of it in file
// order, with Portuguese labels. A verse's rows must be adjacent.
//
// MACULA Hebrew's published table has no "role" column; the syntactic role of a word is an
// attribute of its word in the syntax tree the table was made from. A file without the column
// takes the roles from `roles` (by the "xml:id" column) and is refused when none are given, so
// that no function of a word is lost unseen.
#pragma once

#include "BibleKit/BibleResult.h"

#include <QHash>
#include <QString>

#include <optional>

namespace BibleKit {

class BibleAcademicCorpusWriter;

class MACULAImporter {
public:
    enum class Testament { greek, hebrew };
    // Word id ("xml:id") to its role.
    using Roles = QHash<QString, QString>;

    BibleResult<void> importFile(const QString& path, Testament testament,
                                 const QString& datasetVersionID, BibleAcademicCorpusWriter& writer,
                                 const std::optional<Roles>& roles = std::nullopt) const;

    // The role of every word of a MACULA "lowfat" syntax tree (XML), by word id; words without a
    // role of their own are left out. External entities are never read.
    static BibleResult<Roles> lowfatRoles(const QString& path);
};

} // namespace BibleKit
