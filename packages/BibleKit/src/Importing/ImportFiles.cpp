/*
 * Reads import files from disk and reports failures as file errors that carry the path. Text and
 * JSON readers share readBytes(), which removes a byte-order mark before anything is decoded.
 * openAcademicTable() adds line splitting and the dataset's provenance, so an importer starts with
 * both.
 */
#include "ImportFiles.h"

#include "BibleKit/Importing/BibleAcademicImportUtilities.h"
#include "BibleKit/Storage/BibleAcademicCorpusWriter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace BibleKit::ImportFiles {

std::optional<qint64> decimal(const QString& word)
{
    // toLongLong() alone would also accept surrounding whitespace; the pattern fixes the form and
    // the conversion then checks the range.
    static const QRegularExpression pattern(QStringLiteral(R"(^[+-]?[0-9]+$)"));
    if (!pattern.match(word).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 number = word.toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

// Splits at the space character only, so a tab stays inside the word.
QString firstWord(const QString& payload)
{
    const QStringList words = payload.split(u' ', Qt::SkipEmptyParts);
    return words.isEmpty() ? QString() : words.first();
}

BibleResult<QStringList> filesIn(const QString& directory, const QStringList& extensions)
{
    const QDir folder(directory);
    if (!folder.exists())
        return BibleError::file(directory, QStringLiteral("a pasta não existe"));
    QStringList names;
    for (const QString& name : folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        // suffix() is the part after the last dot, so "a.content.json" counts as "json". The
        // wanted extensions must be given in lower case and without a dot.
        if (extensions.contains(QFileInfo(name).suffix().toLower()))
            names.append(name);
    }
    // Sorting again makes the order case-sensitive and independent of the directory listing:
    // "B.json" comes before "a.json". Importers that take files in this order thus insert in a
    // repeatable order.
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b) < 0; });
    QStringList paths;
    for (const QString& name : names)
        paths.append(folder.filePath(name));
    return paths;
}

namespace {

BibleResult<QByteArray> readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return BibleError::file(path, file.errorString());
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return bytes;
}

} // namespace

BibleResult<QString> readText(const QString& path)
{
    BibleResult<QByteArray> bytes = readBytes(path);
    if (!bytes)
        return bytes.error();
    // Invalid bytes become replacement characters here instead of an error.
    return QString::fromUtf8(bytes.value());
}

BibleResult<QString> readStrictText(const QString& path)
{
    BibleResult<QByteArray> bytes = readBytes(path);
    if (!bytes)
        return bytes.error();
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes.value());
    // The error state is known only after decoding, so the text is discarded at this point if a
    // byte sequence was invalid.
    if (decoder.hasError())
        return BibleError::file(path, QStringLiteral("o arquivo não está em UTF-8"));
    return text;
}

// The file is read before the provenance is looked up, so when both would fail the file error is
// the one returned.
BibleResult<AcademicTable> openAcademicTable(const QString& path, const QString& datasetVersionID,
                                             const BibleAcademicCorpusWriter& writer)
{
    BibleResult<QString> text = readStrictText(path);
    if (!text)
        return text.error();
    BibleResult<SourceProvenance> provenance = writer.provenance(datasetVersionID);
    if (!provenance)
        return provenance.error();
    return AcademicTable{BibleAcademicImportUtilities::lines(text.value()), provenance.value()};
}

BibleResult<QJsonDocument> readJson(const QString& path)
{
    BibleResult<QByteArray> bytes = readBytes(path);
    if (!bytes)
        return bytes.error();
    QJsonParseError parseError;
    QJsonDocument document = QJsonDocument::fromJson(bytes.value(), &parseError);
    // An empty file counts as a parse error too. Whether the root is an array or an object is left
    // to the caller to check.
    if (parseError.error != QJsonParseError::NoError)
        return BibleError::file(path, QStringLiteral("JSON ilegível: ") + parseError.errorString());
    return document;
}

} // namespace BibleKit::ImportFiles
