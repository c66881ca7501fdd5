// A main corpus writer on a fresh file, admitting one bundled test dataset, and the rows it
// wrote read back with plain SQL.
#pragma once

#include "BibleKit/Storage/BibleCorpusWriter.h"
#include "BibleKit/Storage/SQLiteStatement.h"

#include "BibleCorpusFixture.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace BibleKit {

// GoogleTest builds a new fixture for every test, so each one starts with its own empty folder,
// removed when the fixture is destroyed. Members are initialised in declaration order: record must
// stay above registry, which copies it.
class BibleWriterTest : public ::testing::Test {
protected:
    static inline const QString datasetID = QStringLiteral("test.text");
    static inline const QString version = QStringLiteral("1");
    // Gives "test.text@1", the id@version form that license records also use for their ids.
    static QString datasetVersionID() { return datasetID + u'@' + version; }

    QTemporaryDir folder;
    LicenseRecord record = installableRecord(datasetID, version);
    LicenseRegistry registry{{record}};
    QString path() const { return folder.filePath(QStringLiteral("corpus.sqlite")); }

    std::unique_ptr<BibleCorpusWriter> openWriter(const LicenseRegistry& with)
    {
        // A failed open is reported and then returned as null, so a test should check the pointer
        // before it uses the writer. The error is read only when the expectation fails.
        BibleResult<std::unique_ptr<BibleCorpusWriter>> writer =
            BibleCorpusWriter::open(path(), with);
        EXPECT_TRUE(writer) << describe(writer.error());
        return writer ? std::move(writer.value()) : nullptr;
    }
    std::unique_ptr<BibleCorpusWriter> openWriter() { return openWriter(registry); }

    // The build of one corpus version over the test dataset.
    BibleResult<BibleImportReport> build(BibleCorpusWriter& writer,
                                         const BibleCorpusWriter::Body& body,
                                         const QString& corpusVersion = QStringLiteral("v1"))
    {
        // Dataset and time are the same in every build, so two corpus versions differ just by
        // their label and body.
        return writer.build(corpusVersion, {manifestOf(record)}, utcSeconds(1790000000), body);
    }

    static CanonicalTranslation translation()
    {
        // The last value ties the translation to the one dataset that build() declares.
        return {QStringLiteral("t1"), QStringLiteral("Tradução"), QStringLiteral("TR"),
                QStringLiteral("pt"), datasetVersionID()};
    }

    static QStringList rows(BibleCorpusWriter& writer, const QString& sql, int columns = 1)
    {
        return queryRows(writer.database(), sql, columns);
    }
};

} // namespace BibleKit
