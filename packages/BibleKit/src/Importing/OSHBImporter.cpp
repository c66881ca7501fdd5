/*
 * Imports a directory of Hebrew OSIS books as verses, words and witnesses. importDirectory loads
 * the optional verse map, derives the psalm titles from it, and gives each book file a new
 * OSHBBookParser that shares these tables. The parser follows the XML stream: the start of a verse
 * writes the verse and resets its counters, and the end of a word or of an outermost note writes
 * that item against the open verse. The first failure ends the import, and nothing here undoes
 * what was already written.
 */
#include "BibleKit/Importing/OSHBImporter.h"

#include "BibleKit/Importing/HebrewLemmaForms.h"
#include "BibleKit/Importing/OSHBVerseMap.h"
#include "BibleKit/Importing/USFMUtilities.h"
#include "BibleKit/Storage/BibleCorpusWriter.h"
#include "BibleKit/Storage/BibleSQLiteSchema.h"

#include "ImportFiles.h"
#include "OSISReading.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace BibleKit {

namespace {

// Lies in the same directory as the books, so importDirectory loads it beforehand and skips it
// among the book files.
const QString verseMapName = QStringLiteral("VerseMap.xml");

// Every run of ASCII digits as "H" and at least four digits, joined with "/": "b/7225" gives
// H7225, "1254 a" gives H1254. None without a digit.
std::optional<QString> hebrewStrongNumbers(const QString& lemma)
{
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    QStringList numbers;
    for (const QRegularExpressionMatch& run : digits.globalMatch(lemma)) {
        // A run of digits too large for an int is dropped and the others are kept. Shorter numbers
        // are padded: "b/430" gives H0430.
        bool ok = false;
        const int number = run.captured().toInt(&ok);
        if (ok)
            numbers << QStringLiteral("H%1").arg(number, 4, 10, QLatin1Char('0'));
    }
    if (numbers.isEmpty())
        return std::nullopt;
    return numbers.join(u'/');
}

// A psalm's title, which the WLC numbers as its first verse or two and the translations print
// unnumbered above verse 1, read off the map: the WLC verses of a psalm before the last one the
// map moves onto its verse 1. They stay with that verse, as the translations' titles do, marked
// as its title, so that the verse's own words are those of its text. By the WLC verse's stable
// ID, with the verse they stand above.
QHash<QString, BibleReference> psalmTitles(const QHash<QString, OSHBVerseMapping>& verseMap)
{
    // Several full mappings onto the same verse 1 add to one set, so the unspecified order of the
    // hash does not matter and the highest WLC verse decides how far the title reaches.
    QHash<QString, BibleReference> titles;
    for (auto mapping = verseMap.cbegin(); mapping != verseMap.cend(); ++mapping) {
        const BibleReference& target = mapping->target;
        if (mapping->kind != QLatin1String("full") || target.bookID != QLatin1String("PSA") ||
            target.verse != 1)
            continue;
        const std::optional<BibleReference> source = OSISReading::parseReference(mapping.key());
        // A verse that arrives from another chapter says nothing about this psalm's title.
        if (!source || source->bookID != target.bookID || source->chapter != target.chapter)
            continue;
        // If PSA 51:3 is mapped in full onto 51:1, the loop enters WLC verses 1 and 2 as title,
        // both with the target 51:1. If the mapped verse is itself verse 1, nothing is entered.
        for (qint64 verse = 1; verse < source->verse; ++verse)
            titles.insert(BibleReference(source->bookID, source->chapter, verse).stableID(),
                          target);
    }
    return titles;
}

// An absent attribute gives none, but one that is present and blank gives an empty string, which
// callers treat as a value.
std::optional<QString> trimmedAttribute(const QXmlStreamAttributes& attributes, const char* name)
{
    const QLatin1String key(name);
    if (!attributes.hasAttribute(key))
        return std::nullopt;
    return attributes.value(key).trimmed().toString();
}

// The reading state of one book file. Words are base words unless they stand in a note's
// alternative reading; only the outermost note of a nest becomes a witness.
class OSHBBookParser {
public:
    // The writer, both maps and the lemma forms are held by reference and must outlive the parser;
    // the two dataset IDs are copied.
    OSHBBookParser(BibleCorpusWriter& writer, const QHash<QString, OSHBVerseMapping>& verseMap,
                   const QHash<QString, BibleReference>& psalmTitles,
                   const QString& textDatasetVersionID, const QString& annotationDatasetVersionID,
                   const HebrewLemmaForms& lemmaForms)
        : m_writer(writer), m_verseMap(verseMap), m_psalmTitles(psalmTitles),
          m_textDataset(textDatasetVersionID), m_annotationDataset(annotationDatasetVersionID),
          m_lemmaForms(lemmaForms)
    {
    }

    // The first write failure ends the reading and is returned as it is; reader errors are
    // left in the reader.
    BibleResult<void> parse(QXmlStreamReader& reader)
    {
        // The loop also ends on malformed XML and then returns success, so the caller has to ask
        // the reader for its error afterwards.
        while (!reader.atEnd()) {
            // Starts as success, so token kinds that write nothing pass the check after the
            // switch.
            BibleResult<void> handled;
            switch (reader.readNext()) {
            case QXmlStreamReader::StartElement:
                handled = startElement(reader.qualifiedName(), reader.attributes());
                break;
            case QXmlStreamReader::Characters:
                characters(reader.text());
                break;
            case QXmlStreamReader::EndElement:
                handled = endElement(reader.qualifiedName());
                break;
            default:
                break;
            }
            if (!handled)
                return handled;
        }
        return {};
    }

private:
    BibleResult<void> startElement(QStringView name, const QXmlStreamAttributes& attributes)
    {
        if (name == QLatin1String("verse"))
            return openVerse(attributes);
        if (name == QLatin1String("w")) {
            // The attributes are kept until the end tag, because the word can be written only once
            // its text has been read.
            m_wordAttributes = attributes;
            m_wordBuffer.clear();
            m_insideWord = true;
        } else if (name == QLatin1String("note")) {
            // Only the outermost note clears the buffers. A nested note adds its text to the outer
            // one, so the state gathered so far must survive its start tag.
            if (++m_noteDepth == 1) {
                m_noteAttributes = attributes;
                m_readingType.reset();
                m_noteBuffer.clear();
                m_catchWordBuffer.clear();
                m_readingWords.clear();
            }
        } else if (name == QLatin1String("rdg")) {
            // With several typed readings in one note, the last type is the one that labels it.
            m_insideReading = true;
            if (m_noteDepth >= 1 && attributes.hasAttribute(QLatin1String("type")))
                m_readingType = attributes.value(QLatin1String("type")).toString();
        } else if (name == QLatin1String("catchWord")) {
            // Emptied at each start, so a note with two catch words keeps the second.
            m_insideCatchWord = true;
            m_catchWordBuffer.clear();
        }
        return {};
    }

    // Appends because the reader may deliver one text in several pieces. The order of the tests
    // matters: a word inside a note goes to the word buffer and not into the note's text, and so
    // does a catch word to its own. Text outside these elements is dropped.
    void characters(QStringView text)
    {
        if (m_insideWord)
            m_wordBuffer += text;
        else if (m_insideCatchWord)
            m_catchWordBuffer += text;
        else if (m_noteDepth > 0)
            m_noteBuffer += text;
    }

    BibleResult<void> endElement(QStringView name)
    {
        if (name == QLatin1String("w")) {
            const QString text = m_wordBuffer.trimmed();
            m_insideWord = false;
            m_wordBuffer.clear();
            BibleResult<void> inserted;
            // A word of an alternative reading waits in m_readingWords for the end of its note;
            // any other word is written at once as a base word.
            if (!m_insideReading)
                inserted = insertBaseWord(text);
            else if (!text.isEmpty())
                m_readingWords << text;
            // Must follow insertBaseWord(), which reads the ID, lemma and morphology from these
            // attributes.
            m_wordAttributes.clear();
            return inserted;
        }
        if (name == QLatin1String("rdg")) {
            m_insideReading = false;
        } else if (name == QLatin1String("catchWord")) {
            m_insideCatchWord = false;
        } else if (name == QLatin1String("note")) {
            // The old depth is compared, so the step from 1 to 0 writes the note, while the end of
            // a nested note, such as 2 to 1, only counts down.
            if (m_noteDepth-- == 1)
                return insertNote();
        } else if (name == QLatin1String("verse")) {
            // With no verse open, insertBaseWord() and insertNote() skip what they get, so text
            // between verses is not attached to the verse before it.
            m_reference.reset();
            m_sourceReference.reset();
            m_originalVerseID.reset();
        }
        return {};
    }

    // Decides under which verse a WLC verse is stored, and records the reason as the mapping kind.
    // A psalm title goes to the verse it stands above, a full mapping to its target, and any other
    // verse keeps its own number.
    BibleResult<void> openVerse(const QXmlStreamAttributes& attributes)
    {
        const QString osisID = attributes.value(QLatin1String("osisID")).toString();
        const std::optional<BibleReference> source = OSISReading::parseReference(osisID);
        // An ID that does not parse opens no verse, so the words and notes inside it are skipped
        // without an error.
        if (!source)
            return {};
        m_sourceReference = source;
        m_reference = source;
        QString mappingKind = QStringLiteral("direct");
        const auto mapping = m_verseMap.constFind(osisID);
        // Asked before the verse map, because a title verse may also have a mapping of its own,
        // and the title kind must win.
        if (const auto title = m_psalmTitles.constFind(source->stableID());
            title != m_psalmTitles.cend()) {
            m_reference = *title;
            mappingKind = QLatin1String(BibleSQLiteSchema::psalmTitleMappingKind);
        } else if (mapping != m_verseMap.constEnd() && mapping->kind == QLatin1String("full")) {
            m_reference = mapping->target;
            mappingKind = QStringLiteral("verse-map-full");
        } else if (mapping != m_verseMap.constEnd() || isSplit(osisID)) {
            mappingKind = QStringLiteral("verse-map-partial-unmapped");
        }
        // Counting starts again with each WLC verse. The last token is forgotten too; otherwise a
        // note before the first word would point to a word of the previous verse.
        m_position = 0;
        m_noteIndex = 0;
        m_lastTokenID.reset();
        // Built from the WLC number and not from the target, so verses that share a target stay
        // apart: 51:1, 51:2 and 51:3 stored under 51:1 keep three IDs.
        m_originalVerseID = QStringLiteral("oshb.2.2.") + source->stableID();
        if (BibleResult<void> written = m_writer.insertOriginalVerse(
                *m_originalVerseID, *m_reference, *source, m_textDataset, QStringLiteral("hbo"),
                QStringLiteral("WLC"), mappingKind);
            !written)
            return failure(QStringLiteral("verse ") + osisID, written.error());
        return {};
    }

    BibleResult<void> insertBaseWord(const QString& text)
    {
        // The tests come before the counter moves, so empty words and words outside a verse leave
        // no gap in the positions, which run from 1.
        if (text.isEmpty() || !m_reference || !m_originalVerseID)
            return {};
        ++m_position;
        const std::optional<QString> lemma = trimmedAttribute(m_wordAttributes, "lemma");
        const std::optional<QString> morphology = trimmedAttribute(m_wordAttributes, "morph");
        // A word without an id is keyed by its verse's stable ID and its position, so the key of
        // the third word ends in ".3".
        const QString key = m_wordAttributes.hasAttribute(QLatin1String("id"))
                                ? m_wordAttributes.value(QLatin1String("id")).toString()
                                : m_reference->stableID() + u'.' + QString::number(m_position);
        const QString tokenID = QStringLiteral("oshb.") + key;
        // Remembered so that a following note can point to the word it comes after.
        m_lastTokenID = tokenID;
        QString normalized = text;
        // The slashes divide the parts of a word. The stored text keeps them and the normalized
        // form does not: "a/b" becomes "ab".
        normalized.remove(u'/');
        // Without a lemma the lemma ID, its form and the Strong numbers are all none. With one,
        // the numbers can still be none if it holds no digit. The morphology scheme is named only
        // when there is a morphology.
        const CanonicalOriginalWord word{
            tokenID,
            *m_reference,
            *m_originalVerseID,
            m_position,
            text,
            normalized,
            QStringLiteral("hbo"),
            std::nullopt,
            lemma ? std::optional<QString>(QStringLiteral("oshb.lemma.") +
                                           USFMUtilities::stableComponent(*lemma))
                  : std::nullopt,
            lemma ? std::optional<QString>(m_lemmaForms.form(*lemma)) : std::nullopt,
            lemma ? hebrewStrongNumbers(*lemma) : std::nullopt,
            morphology ? std::optional<QString>(QStringLiteral("oshb.morph.") +
                                                USFMUtilities::stableComponent(*morphology))
                       : std::nullopt,
            morphology ? std::optional<QString>(QStringLiteral("OSHM")) : std::nullopt,
            morphology,
            m_textDataset,
            m_annotationDataset,
            lemma};
        if (BibleResult<void> written = m_writer.insertOriginalWord(word); !written)
            return failure(QStringLiteral("word ") + sourceStableID() + u' ' + key,
                           written.error());
        return {};
    }

    // Writes the outermost note as a witness, from the text, catch word and reading words gathered
    // since its start tag.
    BibleResult<void> insertNote()
    {
        if (!m_reference)
            return {};
        const QString note = m_noteBuffer.simplified();
        // Notes that begin with "KJV:" are left out, and like empty notes they return before the
        // index moves, so they use up no number.
        if (note.startsWith(QLatin1String("KJV:")))
            return {};
        const QString reading = m_readingWords.join(u' ').trimmed();
        const QString catchWord = m_catchWordBuffer.trimmed();
        if (note.isEmpty() && reading.isEmpty() && catchWord.isEmpty())
            return {};
        ++m_noteIndex;
        // Variant notes and editorial notes differ in kind by the type attribute alone. The label
        // is chosen apart from it: the reading's type first, then the note's n, then the default.
        // A variant note whose reading has type "x-qere" is a textual-variant labelled "x-qere".
        const bool variant =
            m_noteAttributes.value(QLatin1String("type")) == QLatin1String("variant");
        QString label = variant ? QStringLiteral("Ketiv/Qere") : QStringLiteral("OSHB");
        if (m_readingType)
            label = *m_readingType;
        else if (m_noteAttributes.hasAttribute(QLatin1String("n")))
            label = m_noteAttributes.value(QLatin1String("n")).toString();
        // The witness points to the last base word read in this verse, or to none if no word came
        // first. The catch word is stored only when the note has no text of its own.
        const CanonicalWitness witness{
            QStringLiteral("oshb.note.") + m_reference->stableID() + u'.' +
                QString::number(m_noteIndex),
            *m_reference,
            m_lastTokenID,
            m_annotationDataset,
            variant ? QStringLiteral("textual-variant") : QStringLiteral("editorial-note"),
            label,
            reading.isEmpty() ? std::nullopt : std::optional<QString>(reading),
            !note.isEmpty()        ? std::optional<QString>(note)
            : !catchWord.isEmpty() ? std::optional<QString>(catchWord)
                                   : std::nullopt};
        if (BibleResult<void> written = m_writer.insertWitness(witness); !written)
            return failure(QStringLiteral("note ") + sourceStableID() + u' ' +
                               QString::number(m_noteIndex),
                           written.error());
        return {};
    }

    // The map gives the halves of a verse it splits ("Ps.13.6!a"), never the whole verse.
    bool isSplit(const QString& osisID) const
    {
        return m_verseMap.contains(osisID + QStringLiteral("!a")) ||
               m_verseMap.contains(osisID + QStringLiteral("!b"));
    }

    // Names the verse by its number in the file, so that an error can be found there even if the
    // verse was moved. One of the two references must be set; the callers return early without
    // m_reference.
    QString sourceStableID() const
    {
        return (m_sourceReference ? *m_sourceReference : *m_reference).stableID();
    }

    // Keeps the writer's message as the detail and adds which verse, word or note was being
    // written.
    static BibleStoreError failure(const QString& what, const BibleError& error)
    {
        return {QStringLiteral("OSHB ") + what, error.description()};
    }

    BibleCorpusWriter& m_writer;
    const QHash<QString, OSHBVerseMapping>& m_verseMap;
    const QHash<QString, BibleReference>& m_psalmTitles;
    const QString m_textDataset;
    const QString m_annotationDataset;
    const HebrewLemmaForms& m_lemmaForms;
    // The verse under which content is stored, while m_sourceReference is its number in the file.
    // Both are set in openVerse() and reset together at the end of the verse.
    std::optional<BibleReference> m_reference;
    std::optional<BibleReference> m_sourceReference;
    std::optional<QString> m_originalVerseID;
    qint64 m_position = 0;
    qint64 m_noteIndex = 0;
    std::optional<QString> m_lastTokenID;
    QXmlStreamAttributes m_wordAttributes;
    QString m_wordBuffer;
    bool m_insideWord = false;
    bool m_insideReading = false;
    // Gathers the words of every reading in the current outermost note, in file order.
    QStringList m_readingWords;
    int m_noteDepth = 0;
    QXmlStreamAttributes m_noteAttributes;
    // The type of the outermost note's alternative reading, which labels the note.
    std::optional<QString> m_readingType;
    QString m_noteBuffer;
    QString m_catchWordBuffer;
    bool m_insideCatchWord = false;
};

} // namespace

BibleResult<void> OSHBImporter::importDirectory(const QString& directory,
                                                const QString& textDatasetVersionID,
                                                const QString& annotationDatasetVersionID,
                                                const HebrewLemmaForms& lemmaForms,
                                                BibleCorpusWriter& writer) const
{
    QHash<QString, OSHBVerseMapping> verseMap;
    const QString mapPath = QDir(directory).filePath(verseMapName);
    // The map is optional. Without it both tables stay empty and each verse is stored under its
    // own number with the kind "direct".
    if (QFileInfo(mapPath).isFile()) {
        BibleResult<QHash<QString, OSHBVerseMapping>> loaded = OSHBVerseMap::load(mapPath);
        if (!loaded)
            return loaded.error();
        verseMap = std::move(loaded.value());
    }
    const QHash<QString, BibleReference> titles = psalmTitles(verseMap);
    BibleResult<QStringList> files = ImportFiles::filesIn(directory, {QStringLiteral("xml")});
    if (!files)
        return files.error();
    for (const QString& path : files.value()) {
        const QString fileName = QFileInfo(path).fileName();
        if (fileName == verseMapName)
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return BibleStoreError{QStringLiteral("OSHB parse"), fileName};
        QXmlStreamReader reader(&file);
        // The parser compares qualified names, that is, element names as they are written in the
        // file.
        reader.setNamespaceProcessing(false);
        // A new parser for each file, so an open verse, note depth or buffer never carries over
        // into the next book.
        OSHBBookParser parser(writer, verseMap, titles, textDatasetVersionID,
                              annotationDatasetVersionID, lemmaForms);
        // A write failure is reported before the reader is asked, since the parser then stopped in
        // the middle of a file that may be well formed.
        if (BibleResult<void> parsed = parser.parse(reader); !parsed)
            return BibleStoreError{QStringLiteral("OSHB ") + fileName,
                                   parsed.error().description()};
        // Malformed XML shows up only here, after the items before the broken place were already
        // written.
        if (reader.hasError())
            return OSISReading::readerError(QStringLiteral("OSHB parse"), fileName, reader);
    }
    return {};
}

} // namespace BibleKit
