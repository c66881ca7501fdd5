/*
 * Reads a directory of USFM files of the Greek text and writes their verses, words and textual
 * notes to the corpus. Each file gets its own reader, which goes line by line and keeps the
 * current book, chapter and verse as state: \id and \c set the place, \v stores a verse and opens
 * it, and \w and \f lines add to the open verse. A verse is stored under the translations'
 * numbering but also keeps its own reference. The first failed read or write ends the import.
 */
#include "BibleKit/Importing/UGNTImporter.h"

#include "BibleKit/Domain/BibleCanon.h"
#include "BibleKit/Importing/BibleAcademicImportUtilities.h"
#include "BibleKit/Importing/USFMUtilities.h"
#include "BibleKit/Storage/BibleCorpusWriter.h"

#include "ImportFiles.h"

#include <QRegularExpression>

namespace BibleKit {

namespace {

// The three verses the UGNT numbers otherwise than the translations (which follow the KJV):
// each stands under the translations' verse that holds its words.
std::optional<BibleReference> translationsPlace(const BibleReference& ugnt)
{
    // Pairs of the text's own reference and the place it is stored under. Two verses can share one
    // place: 3JN 1:15 moves to 1:14, where the text's own 1:14 already stands, so the place alone
    // does not identify an original verse.
    static const std::pair<BibleReference, BibleReference> moved[] = {
        {BibleReference(QStringLiteral("2CO"), 13, 13),
         BibleReference(QStringLiteral("2CO"), 13, 14)},
        {BibleReference(QStringLiteral("REV"), 12, 18),
         BibleReference(QStringLiteral("REV"), 13, 1)},
        {BibleReference(QStringLiteral("3JN"), 1, 15),
         BibleReference(QStringLiteral("3JN"), 1, 14)},
    };
    for (const auto& [from, to] : moved)
        if (from == ugnt)
            return to;
    return std::nullopt;
}

struct Word {
    QString surface;
    QString lemma;
    QString strong;
    QString morphology;
};

// The line has to hold lemma, strong and x-morph in that order, followed by the closing \w*;
// otherwise there is no word. The surface is what stands before |lemma=, and whatever follows the
// closing marker is matched but not returned, so a comma after \w* does not enter the surface.
std::optional<Word> parseWord(const QString& payload)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"re(^(.+?)\|lemma="([^"]*)"\s+strong="([^"]*)"\s+x-morph="([^"]*)"\\w\*(.*)$)re"));
    const QRegularExpressionMatch match = pattern.match(payload);
    if (!match.hasMatch())
        return std::nullopt;
    return Word{match.captured(1).trimmed(), match.captured(2).trimmed(),
                match.captured(3).trimmed(), match.captured(4).trimmed()};
}

// One Strong number of the published text lacks its "G"; a bare number is a Greek one.
QString strongNumber(const QString& strong)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    // "2316" becomes "G2316", while "G2316" stays as it is. An empty string has no digit to match
    // and stays empty, which writeWord relies on to tell that a word has no number.
    return digits.match(strong).hasMatch() ? u'G' + strong : strong;
}

// The whole payload when it has no space-separated word.
QString firstToken(const QString& payload)
{
    const QString word = ImportFiles::firstWord(payload);
    return word.isEmpty() ? payload : word;
}

// Serves one file and holds a reference to the writer, which must outlive it. The markers have to
// come in the order \id, \c, \v, since a verse needs a book and a chapter, and words and notes
// need a verse.
class UGNTBookReader {
public:
    UGNTBookReader(QString prefix, QString datasetVersionID, BibleCorpusWriter& writer)
        : m_prefix(std::move(prefix)), m_dataset(std::move(datasetVersionID)), m_writer(writer)
    {
    }

    BibleResult<void> read(const QString& text)
    {
        for (const QString& raw : BibleAcademicImportUtilities::lines(text)) {
            // The opening brackets have to go because markerAndPayload recognises a marker just at
            // the very start of the line: "[\w …" would otherwise be passed over as unmarked.
            QString line = raw.trimmed();
            // Words of bracketed (doubtful) verses open with "[" or "(" before their marker.
            while (line.startsWith(u'[') || line.startsWith(u'('))
                line = line.mid(1).trimmed();
            if (BibleResult<void> handled = handle(line); !handled)
                return handled;
        }
        return {};
    }

private:
    BibleResult<void> handle(const QString& line)
    {
        const auto marked = USFMUtilities::markerAndPayload(line);
        if (!marked)
            return {};
        const auto& [marker, payload] = *marked;
        if (marker == QLatin1String("id")) {
            m_book = BibleCanon::canonicalBookID(firstToken(payload));
        } else if (marker == QLatin1String("c")) {
            m_chapter = ImportFiles::decimal(firstToken(payload));
        } else if (marker == QLatin1String("v")) {
            return openVerse(payload);
        } else if (marker == QLatin1String("w") && m_verse) {
            // The test for an open verse in this branch and the next one is what lets writeWord
            // and writeFootnotes dereference m_verse without checking it.
            return writeWord(payload);
        } else if (marker == QLatin1String("f") && m_verse) {
            // Takes the whole line, not the payload, because footnotes() looks for the \f that
            // opens the block and the payload has already lost it.
            return writeFootnotes(line);
        }
        return {};
    }

    BibleResult<void> openVerse(const QString& payload)
    {
        const std::optional<qint64> number = ImportFiles::decimal(firstToken(payload));
        // A verse without a known book, chapter or number is passed over without an error.
        if (!m_book || !m_chapter || !number)
            return {};
        const BibleReference reference(*m_book, *m_chapter, *number);
        // The ID comes from the text's own reference, not the place it is stored under. 3JN 1:15
        // and 1:14 both stand at 1:14, yet their IDs differ, and so do the IDs of their words.
        const QString id = m_prefix + reference.stableID();
        const std::optional<BibleReference> moved = translationsPlace(reference);
        const BibleReference placed = moved.value_or(reference);
        if (BibleResult<void> written = m_writer.insertOriginalVerse(
                id, placed, reference, m_dataset, QStringLiteral("grc"), QStringLiteral("ufw"),
                moved ? QStringLiteral("verse-map-full") : QStringLiteral("direct"));
            !written)
            return written;
        // The verse becomes the open one after its insert succeeded, so words and notes follow a
        // stored verse. Both counters restart here.
        m_verse = placed;
        m_verseID = id;
        m_position = 0;
        m_footnotes = 0;
        return {};
    }

    BibleResult<void> writeWord(const QString& payload)
    {
        const std::optional<Word> word = parseWord(payload);
        if (!word)
            return {};
        // Counted after the line parsed, so a line that is not a word leaves no gap: the positions
        // run 1, 2, 3 and the first word's ID ends in ".1".
        ++m_position;
        const QString strong = strongNumber(word->strong);
        // The fields are filled by position, so their order has to match the record's. A word
        // without a Strong number gets a lemma ID from the lemma's digest alone and stores no
        // number.
        const CanonicalOriginalWord record{
            m_verseID + u'.' + QString::number(m_position), *m_verse, m_verseID, m_position,
            word->surface, USFMUtilities::normalizedWord(word->surface), QStringLiteral("grc"),
            std::nullopt,
            // Each form its own lemma: the source lemmatises some Strong numbers under more
            // than one form (ἀποκτείνω and ἀποκτέννω), which one row would merge.
            QStringLiteral("ugnt.lemma.") +
                (strong.isEmpty() ? USFMUtilities::stableComponent(word->lemma)
                                  : strong + u'.' + USFMUtilities::stableComponent(word->lemma)),
            word->lemma, strong.isEmpty() ? std::nullopt : std::optional<QString>(strong),
            QStringLiteral("ugnt.morph.") + USFMUtilities::stableComponent(word->morphology),
            QStringLiteral("UGNT"), word->morphology, m_dataset, m_dataset};
        return m_writer.insertOriginalWord(record);
    }

    BibleResult<void> writeFootnotes(const QString& line)
    {
        // One line may hold several notes. The count runs on across the verse's \f lines, so two
        // notes on one line and one on the next are numbered 1, 2 and 3.
        for (const QString& note : USFMUtilities::footnotes(line)) {
            ++m_footnotes;
            const CanonicalWitness witness{m_prefix + QStringLiteral("note.") +
                                               m_verse->stableID() + u'.' +
                                               QString::number(m_footnotes),
                                           *m_verse,
                                           std::nullopt,
                                           m_dataset,
                                           QStringLiteral("textual-note"),
                                           QStringLiteral("Nota textual UGNT"),
                                           std::nullopt,
                                           note};
            if (BibleResult<void> written = m_writer.insertWitness(witness); !written)
                return written;
        }
        return {};
    }

    const QString m_prefix;
    const QString m_dataset;
    BibleCorpusWriter& m_writer;
    std::optional<QString> m_book;
    std::optional<qint64> m_chapter;
    // The place under the translations' numbering, while m_verseID below keeps the text's own;
    // they differ for the moved verses.
    std::optional<BibleReference> m_verse;
    QString m_verseID;
    qint64 m_position = 0;
    qint64 m_footnotes = 0;
};

} // namespace

BibleResult<void> UGNTImporter::importDirectory(const QString& directory,
                                                const QString& datasetVersionID,
                                                BibleCorpusWriter& writer) const
{
    BibleResult<QStringList> files = ImportFiles::filesIn(directory, {QStringLiteral("usfm")});
    if (!files)
        return files.error();
    const QString version = datasetVersionID.section(u'@', 1);
    const QString prefix = QStringLiteral("ugnt.") + version + u'.';
    for (const QString& path : files.value()) {
        BibleResult<QString> text = ImportFiles::readText(path);
        if (!text)
            return text.error();
        // A new reader for each file keeps the book, chapter and open verse of one file from
        // reaching the next.
        UGNTBookReader reader(prefix, datasetVersionID, writer);
        if (BibleResult<void> read = reader.read(text.value()); !read)
            return read;
    }
    return {};
}

} // namespace BibleKit
