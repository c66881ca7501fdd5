/*
 * Fills the template's placeholders from ShippedData and writes the header if its bytes differ
 * from the file on disk. The stages must have run first: a main corpus or gloss digest not yet
 * recorded is filled in as empty text.
 */
#include "PinnedHeader.h"

#include "BuildInputs.h"

#include <QFile>

namespace BibleCorpusBuilder {

using namespace BibleKit;

QString pinnedHeader(const QString& templateText, const ShippedData& shipped)
{
    QString header = templateText;
    // Replaces every occurrence of the name between two @ signs; a name the template lacks changes
    // nothing.
    const auto put = [&header](const QByteArray& name, const QString& value) {
        header.replace(u'@' + QString::fromLatin1(name) + u'@', value);
    };
    const auto putBytes = [&put](const QByteArray& name, qint64 bytes) {
        put(name, QString::number(bytes));
    };
    put("MAIN_CORPUS_SHA256", shipped.mainCorpusChecksumSHA256.value_or(QString()));
    put("LEXICAL_GLOSSES_SHA256", shipped.lexicalGlossIndexChecksumSHA256.value_or(QString()));
    const BibleCompressedResource crossReferences =
        shipped.crossReferences.value_or(BibleCompressedResource{});
    putBytes("CROSS_REFERENCES_ARCHIVE_BYTES", crossReferences.archiveBytes);
    put("CROSS_REFERENCES_ARCHIVE_SHA256", crossReferences.archiveChecksumSHA256);
    putBytes("CROSS_REFERENCES_DATABASE_BYTES", crossReferences.databaseBytes);
    put("CROSS_REFERENCES_DATABASE_SHA256", crossReferences.databaseChecksumSHA256);
    for (const char* id : {"porbr2018", "engwebp"}) {
        TranslationArchive archive;
        // Without a matching translation the defaults stay, so the sizes become 0 and the digest
        // empty. With several matches the last one wins.
        for (const TranslationArchive& built : shipped.translations) {
            if (built.id == QLatin1String(id))
                archive = built;
        }
        // "engwebp" gives ENGWEBP, and so the placeholder @ENGWEBP_ARCHIVE_BYTES@.
        const QByteArray prefix = QByteArray(id).toUpper();
        putBytes(prefix + "_ARCHIVE_BYTES", archive.archiveBytes);
        put(prefix + "_ARCHIVE_SHA256", archive.archiveChecksumSHA256);
        putBytes(prefix + "_DATABASE_BYTES", archive.databaseBytes);
    }
    return header;
}

BibleResult<void> writePinnedHeader(const QString& templatePath, const QString& headerPath,
                                    const ShippedData& shipped)
{
    QFile templateFile(templatePath);
    if (!templateFile.open(QIODevice::ReadOnly))
        return BibleError::file(templatePath, templateFile.errorString());
    const QByteArray header =
        pinnedHeader(QString::fromUtf8(templateFile.readAll()), shipped).toUtf8();
    QFile current(headerPath);
    // A header that cannot be opened, as on a first build, counts as changed and is written.
    if (current.open(QIODevice::ReadOnly) && current.readAll() == header)
        return {};
    return writeOwnerOnly(headerPath, header);
}

} // namespace BibleCorpusBuilder
