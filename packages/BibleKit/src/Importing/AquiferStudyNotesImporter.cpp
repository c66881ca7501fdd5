/*
 * Reads the study notes in a folder's ".content.json" files and hands them to the corpus writer as
 * academic entries. The folder is listed and the dataset's provenance fetched once, before the
 * first file is opened; then the files go through in the listed order. A note passes through HTML
 * cleaning, passage parsing and language mapping on its way to an entry. Notes without text or
 * without a usable passage are passed over silently, while an unreadable or misshapen file, or a
 * refused insert, ends the import with an error.
 */
#include "BibleKit/Importing/AquiferStudyNotesImporter.h"

#include "BibleKit/Importing/BibleAcademicImportUtilities.h"
#include "BibleKit/Storage/BibleAcademicCorpusWriter.h"
#include "ImportFiles.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>

namespace BibleKit {

namespace Utilities = BibleAcademicImportUtilities;

namespace {

// Counted in UTF-16 units after whitespace has been collapsed; bounded() adds its ellipsis on top
// of this.
constexpr qsizetype aquiferContentLimit = 4000;

BibleStoreError aquiferError(const QString& message)
{
    return {QStringLiteral("Aquifer import"), message};
}

// Accepts an ID written either as a JSON string or as a number. Seventeen significant digits keep
// distinct doubles distinct, and a whole number such as 1234 still comes out as "1234". Other
// kinds give an empty string.
QString textOf(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    return {};
}

// Gathers the note's associated passages as spans. A missing list reads as an empty array and
// gives no spans, which makes the caller skip the note.
QList<BibleReferenceSpan> passages(const QJsonObject& note)
{
    const QJsonValue passageValue =
        note.value(QLatin1String("associations")).toObject().value(QLatin1String("passage"));
    const QJsonArray passageArray = passageValue.toArray();
    // One element that is not an object discards the whole list, not just that element.
    if (!std::all_of(passageArray.cbegin(), passageArray.cend(),
                     [](const QJsonValue& passage) { return passage.isObject(); }))
        return {};
    QList<BibleReferenceSpan> spans;
    for (const QJsonValue& value : passageArray) {
        const QJsonObject passage = value.toObject();
        const QJsonValue startValue = passage.value(QLatin1String("start_ref_usfm"));
        const QJsonValue endValue = passage.value(QLatin1String("end_ref_usfm"));
        const QString startText = startValue.isString() ? startValue.toString() : QString();
        const QString endText = endValue.isString() ? endValue.toString() : startText;
        const std::optional<BibleReference> start = Utilities::parseUSFMReference(startText);
        if (!start)
            continue;
        std::optional<BibleReference> end = Utilities::parseUSFMReference(endText);
        // A missing or unreadable end, or one in another book, shrinks the span to its start
        // verse, so a span stays within one book.
        if (!end || end->bookID != start->bookID)
            end = start;
        spans.append(BibleReferenceSpan(*start, end));
    }
    return spans;
}

} // namespace

// Turns a three-letter tag into its two-letter form, "por" into "pt" for instance. Tags of another
// length, such as "pt-BR", and codes without a two-letter form come back unchanged.
QString AquiferStudyNotesImporter::languageCode(const QString& tag)
{
    if (tag.size() != 3)
        return tag;
    const QLocale::Language language = QLocale::codeToLanguage(tag, QLocale::ISO639Part2);
    const QString twoLetters = QLocale::languageToCode(language, QLocale::ISO639Part1);
    return language == QLocale::AnyLanguage || twoLetters.isEmpty() ? tag : twoLetters;
}

BibleResult<void>
AquiferStudyNotesImporter::importDirectory(const QString& directory,
                                           const QString& datasetVersionID,
                                           BibleAcademicCorpusWriter& writer) const
{
    BibleResult<QStringList> listed = ImportFiles::filesIn(directory, {QStringLiteral("json")});
    if (!listed)
        return listed.error();
    QStringList files;
    for (const QString& path : listed.value()) {
        // The listing matches only the last extension, so the longer ending is tested here to
        // leave other JSON files out.
        if (QFileInfo(path).fileName().endsWith(QLatin1String(".content.json")))
            files << path;
    }
    if (files.isEmpty())
        return aquiferError(QStringLiteral("Nenhum JSON de estudo encontrado."));
    BibleResult<SourceProvenance> provenance = writer.provenance(datasetVersionID);
    if (!provenance)
        return provenance.error();
    for (const QString& path : files) {
        BibleResult<QJsonDocument> document = ImportFiles::readJson(path);
        if (!document)
            return document.error();
        const QJsonArray notes = document.value().array();
        // array() gives an empty array when the root is an object, so isArray() is needed to tell
        // that from a file with no notes. The check covers the whole file before its first note is
        // inserted.
        if (!document.value().isArray() ||
            !std::all_of(notes.cbegin(), notes.cend(),
                         [](const QJsonValue& note) { return note.isObject(); }))
            return aquiferError(QStringLiteral("JSON inválido: ") + QFileInfo(path).fileName() +
                                u'.');
        for (const QJsonValue& value : notes) {
            const QJsonObject note = value.toObject();
            const QJsonValue titleValue = note.value(QLatin1String("title"));
            const QString title = titleValue.isString() ? titleValue.toString()
                                                        : QStringLiteral("Nota de estudo Aquifer");
            const QString html = note.value(QLatin1String("content")).toString();
            const QString content =
                Utilities::bounded(Utilities::plainTextFromHTML(html), aquiferContentLimit);
            if (content.isEmpty())
                continue;
            const QList<BibleReferenceSpan> spans = passages(note);
            if (spans.isEmpty())
                continue;
            const QJsonValue languageValue = note.value(QLatin1String("language"));
            // The ID is built from the raw HTML rather than the shortened content, so a change to
            // the length limit or the cleaning keeps it; a change of dataset version, content ID,
            // title or markup gives a new one.
            const BibleAcademicEntry entry{
                Utilities::stableID(QStringLiteral("aquifer.study"),
                                    {datasetVersionID,
                                     textOf(note.value(QLatin1String("content_id"))), title, html}),
                QStringLiteral("aquifer-study-note"),
                title,
                content,
                languageValue.isString() ? languageCode(languageValue.toString())
                                         : QStringLiteral("pt"),
                std::nullopt,
                std::nullopt,
                spans,
                provenance.value()};
            // The first refused insert stops the import; notes inserted before it have already
            // gone to the writer.
            if (BibleResult<void> written = writer.insert(entry, datasetVersionID); !written)
                return written;
        }
    }
    return {};
}

} // namespace BibleKit
