// An academic pack writer on a fresh file under a registry of three bundled test datasets (two
// versions of one of them), the build of a pack over some of them, entries made to order, and
// the rows read back with plain SQL.
#pragma once

#include "BibleKit/Storage/BibleAcademicCorpusWriter.h"

#include "BibleCorpusFixture.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace BibleKit {

class BibleAcademicWriterTest : public ::testing::Test {
protected:
    static inline const QString datasetA = QStringLiteral("test.a@1");
    static inline const QString datasetB = QStringLiteral("test.b@1");

    QTemporaryDir folder;
    LicenseRecord recordA = installableRecord(QStringLiteral("test.a"), QStringLiteral("1"));
    LicenseRecord recordB = installableRecord(QStringLiteral("test.b"), QStringLiteral("1"));
    LicenseRecord recordA2 = installableRecord(QStringLiteral("test.a"), QStringLiteral("2"));
    LicenseRegistry registry{{recordA, recordB, recordA2}};

    QString path() const { return folder.filePath(QStringLiteral("academic.sqlite")); }
    QString fixture(const QString& relative) const
    {
        return QDir(QStringLiteral(ORV_BIBLE_FIXTURES_DIR)).absoluteFilePath(relative);
    }

    std::unique_ptr<BibleAcademicCorpusWriter> openWriter()
    {
        BibleResult<std::unique_ptr<BibleAcademicCorpusWriter>> writer =
            BibleAcademicCorpusWriter::open(path(), registry);
        EXPECT_TRUE(writer) << describe(writer.error());
        return writer ? std::move(writer.value()) : nullptr;
    }

    // One build of pack "v1" over the datasets A and B.
    BibleResult<BibleAcademicImportReport> build(BibleAcademicCorpusWriter& writer,
                                                 const BibleAcademicCorpusWriter::Body& body)
    {
        return writer.build(QStringLiteral("v1"), {manifestOf(recordA), manifestOf(recordB)},
                            utcSeconds(1790000000), body);
    }

    // The pack built with one importer's work as the body; the writer stays open for reading.
    std::unique_ptr<BibleAcademicCorpusWriter> imported(const BibleAcademicCorpusWriter::Body& body)
    {
        auto writer = openWriter();
        if (!writer)
            return nullptr;
        BibleResult<BibleAcademicImportReport> report = build(*writer, body);
        EXPECT_TRUE(report) << describe(report.error());
        return writer;
    }

    // An entry of dataset A with the given spans.
    BibleAcademicEntry entry(const QString& id, const QList<BibleReferenceSpan>& spans = {}) const
    {
        return {id,
                QStringLiteral("test-kind"),
                QStringLiteral("Título"),
                QStringLiteral("Conteúdo"),
                QStringLiteral("pt"),
                std::nullopt,
                std::nullopt,
                spans,
                manifestOf(recordA).provenance()};
    }

    static QStringList rows(BibleAcademicCorpusWriter& writer, const QString& sql, int columns = 1)
    {
        return queryRows(writer.database(), sql, columns);
    }
};

} // namespace BibleKit
