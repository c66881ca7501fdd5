#include "BibleKit/Importing/USFMTranslationImporter.h"

#include "BibleKit/Domain/BibleCanon.h"
#include "BibleKit/Importing/BibleAcademicImportUtilities.h"
#include "BibleKit/Importing/USFMUtilities.h"
#include "BibleKit/Storage/BibleCorpusWriter.h"

#include "ImportFiles.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <utility>

namespace BibleKit {

namespace {

// Paragraph, poetry and list lines whose payload continues the open verse.
bool continuesVerse(const QString& marker)
{
    static const QSet<QString> markers = {
        QStringLiteral("p"),   QStringLiteral("m"),   QStringLiteral("q"),   QStringLiteral("q1"),
        QStringLiteral("q2"),  QStringLiteral("q3"),  QStringLiteral("q4"),  QStringLiteral("li"),
        QStringLiteral("li1"), QStringLiteral("li2"), QStringLiteral("nb"),  QStringLiteral("pc"),
        QStringLiteral("pr"),  QStringLiteral("pi"),  QStringLiteral("pi1"), QStringLiteral("pi2"),
        QStringLiteral("mi")};
    return markers.contains(marker);
}

// How far a line of poetry is indented: \q and \q1 one step, \q2 two…; every other paragraph
// line is prose.
qint64 indentOf(const QString& marker)
{
    if (!marker.startsWith(u'q'))
        return 0;
    return marker.size() == 1 ? 1 : marker.mid(1).toLongLong();
}

// Character markers (a supplied word, a footnote, a cross reference, a word with attributes)
// belong inside the verse text; some publications put each on a line of its own.
bool isCharacterMarker(const QString& marker)
{
    static const QSet<QString> markers = {
        QStringLiteral("add"), QStringLiteral("f"),  QStringLiteral("x"),  QStringLiteral("w"),
        QStringLiteral("wj"),  QStringLiteral("nd"), QStringLiteral("qs"), QStringLiteral("bk"),
        QStringLiteral("k"),   QStringLiteral("tl"), QStringLiteral("sc"), QStringLiteral("it"),
        QStringLiteral("bd"),  QStringLiteral("em"), QStringLiteral("pn"), QStringLiteral("sig")};
    QString name = marker;
    if (name.startsWith(u'+'))
        name.remove(0, 1);
    if (name.endsWith(u'*'))
        name.chop(1);
    return markers.contains(name);
}

// Without the space that a broken line or a slip left before closing punctuation ("vós ." of a
// stop on a line of its own); a space between two quotation marks ("’ ”") stays.
QString withoutSpaceBeforeClosingPunctuation(const QString& text)
{
    static const QRegularExpression space(
        QStringLiteral(R"((?<=[^\s‘’“”«»])\s+(?=[,.;:!?)\]]|[”’»](?!\p{L})))"));
    return QString(text).remove(space);
}

bool startsWithClosingPunctuation(const QString& text)
{
    return !withoutSpaceBeforeClosingPunctuation(QStringLiteral("x ") + text).startsWith(u"x ");
}

// Lines stripped and empty ones dropped, character-marker lines joined onto the line before.
QStringList logicalLines(const QString& text)
{
    QStringList joined;
    for (const QString& raw : BibleAcademicImportUtilities::lines(text)) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        const auto marked = USFMUtilities::markerAndPayload(line);
        if (marked && isCharacterMarker(marked->first) && !joined.isEmpty())
            joined.last() += u' ' + line;
        else
            joined.append(line);
    }
    return joined;
}

// The verse numbers read, by book and chapter.
using VerseNumbers = QHash<QString, QMap<qint64, QSet<qint64>>>;

struct BookFile {
    QString name;
    QString text;
    qint64 canonOrder = 0;
};

class TranslationBookReader {
public:
    TranslationBookReader(const CanonicalTranslation& translation, qint64& sequence,
                          VerseNumbers& read, BibleCorpusWriter& writer)
        : m_translation(translation), m_sequence(sequence), m_read(read), m_writer(writer)
    {
    }

    BibleResult<void> read(const QString& text)
    {
        for (const QString& line : logicalLines(text)) {
            if (BibleResult<void> handled = handle(line); !handled)
                return handled;
        }
        return flush();
    }

private:
    BibleResult<void> handle(const QString& line)
    {
        const auto marked = USFMUtilities::markerAndPayload(line);
        if (!marked) {
            if (m_verse)
                append(line);
            return {};
        }
        const auto& [marker, payload] = *marked;
        if (marker == QLatin1String("id") || marker == QLatin1String("c") ||
            marker == QLatin1String("v")) {
            if (BibleResult<void> flushed = flush(); !flushed)
                return flushed;
            m_verse.reset();
            m_pieces.clear();
            m_footnotes.clear();
            m_lines.clear();
            m_length = 0;
            m_title.reset();
        }
        if (marker == QLatin1String("id")) {
            const std::optional<BibleBook> book =
                BibleCanon::book(BibleCanon::canonicalBookID(ImportFiles::firstWord(payload)));
            m_book = book ? std::optional<QString>(book->id) : std::nullopt;
            m_chapter.reset();
            m_pendingTitle.reset();
        } else if (marker == QLatin1String("c")) {
            m_chapter = ImportFiles::decimal(ImportFiles::firstWord(payload));
            m_pendingTitle.reset();
        } else if (marker == QLatin1String("v")) {
            const auto split = USFMUtilities::markerAndPayload(u'\\' + payload);
            m_verse = split ? ImportFiles::decimal(split->first) : std::nullopt;
            if (m_verse) {
                m_title = std::exchange(m_pendingTitle, std::nullopt);
                m_footnotes = std::exchange(m_pendingTitleFootnotes, {});
            }
            if (m_verse && split)
                append(split->second);
        } else if (marker == QLatin1String("d")) {
            // A psalm's title, printed above the verse that follows it; its notes go with it.
            const QString title = USFMUtilities::cleanText(payload);
            m_pendingTitle = title.isEmpty() ? std::nullopt : std::optional<QString>(title);
            m_pendingTitleFootnotes = USFMUtilities::footnotes(payload);
        } else if (continuesVerse(marker)) {
            m_indent = indentOf(marker);
            m_startsLine = true;
            if (m_verse)
                append(payload);
        } else if (m_verse) {
            // A line the verse's text leaves out (a quotation's reference) may carry the
            // verse's footnote, joined onto it.
            m_footnotes += USFMUtilities::footnotes(line);
        }
        return {};
    }

    // A piece that begins a printed line (the verse's first, or the first after a paragraph or
    // poetry marker) records where that line starts in the verse's text.
    void append(const QString& text)
    {
        m_footnotes += USFMUtilities::footnotes(text);
        const QString clean = withoutSpaceBeforeClosingPunctuation(USFMUtilities::cleanText(text));
        if (clean.isEmpty())
            return;
        // A stop on a line of its own closes the words before it.
        if (!m_pieces.isEmpty() && !m_startsLine && startsWithClosingPunctuation(clean)) {
            m_pieces.last() += clean;
            m_length += clean.size();
            return;
        }
        if (m_pieces.isEmpty() || m_startsLine)
            m_lines.append({m_length + (m_pieces.isEmpty() ? 0 : 1), m_indent});
        m_startsLine = false;
        m_length += (m_pieces.isEmpty() ? 0 : 1) + clean.size();
        m_pieces.append(clean);
    }

    BibleResult<void> flush()
    {
        if (!m_book || !m_chapter || !m_verse)
            return {};
        // Each piece is single-spaced and trimmed, so the lines' starts hold in the joined text.
        const QString text = m_pieces.join(u' ');
        // A verse the translation leaves empty, its words in a note, stays with its note.
        if (text.isEmpty() && m_footnotes.isEmpty())
            return {};
        m_read[*m_book][*m_chapter].insert(*m_verse);
        ++m_sequence;
        const BibleReference reference(*m_book, *m_chapter, *m_verse);
        const CanonicalTranslationVerse verse{m_translation.id + u'.' + reference.stableID(),
                                              reference,
                                              text,
                                              m_translation.id,
                                              m_translation.datasetVersionID,
                                              m_translation.languageCode,
                                              m_sequence,
                                              m_title,
                                              isPoetry() ? m_lines : QList<BibleVerseLine>()};
        if (BibleResult<void> written = m_writer.insertTranslationVerse(verse); !written)
            return written;
        for (qsizetype n = 0; n < m_footnotes.size(); ++n) {
            const CanonicalWitness witness{m_translation.id + QStringLiteral(".note.") +
                                               reference.stableID() + u'.' + QString::number(n + 1),
                                           reference,
                                           std::nullopt,
                                           m_translation.datasetVersionID,
                                           QStringLiteral("translation-footnote"),
                                           QStringLiteral("Nota editorial da traducao"),
                                           std::nullopt,
                                           m_footnotes.at(n)};
            if (BibleResult<void> written = m_writer.insertWitness(witness); !written)
                return written;
        }
        return {};
    }

    bool isPoetry() const
    {
        return std::any_of(m_lines.cbegin(), m_lines.cend(),
                           [](const BibleVerseLine& line) { return line.indent > 0; });
    }

    const CanonicalTranslation& m_translation;
    qint64& m_sequence;
    VerseNumbers& m_read;
    BibleCorpusWriter& m_writer;
    std::optional<QString> m_book;
    std::optional<qint64> m_chapter;
    std::optional<qint64> m_verse;
    QStringList m_pieces;
    QStringList m_footnotes;
    // The open verse's printed lines, and its text's length so far.
    QList<BibleVerseLine> m_lines;
    qint64 m_length = 0;
    std::optional<QString> m_title;
    // The indent of the line being read, and whether the next piece begins a line.
    qint64 m_indent = 0;
    bool m_startsLine = false;
    std::optional<QString> m_pendingTitle;
    QStringList m_pendingTitleFootnotes;
};

// The canon order of the file's first \id line, 0 when it names no book of the canon.
qint64 canonOrder(const QString& text)
{
    for (const QString& line : BibleAcademicImportUtilities::lines(text)) {
        const auto marked = USFMUtilities::markerAndPayload(QStringView(line).trimmed());
        if (marked && marked->first == QLatin1String("id")) {
            const std::optional<BibleBook> book = BibleCanon::book(
                BibleCanon::canonicalBookID(ImportFiles::firstWord(marked->second)));
            return book ? book->canonOrder : 0;
        }
    }
    return 0;
}

// Every chapter of the canon, numbered from verse 1 without a gap: what is missing, the verses
// of the chapters read first ("MRK 5:19"), then whole chapters ("ACT 8").
QStringList missingVerses(const VerseNumbers& read)
{
    QStringList verses;
    QStringList chapters;
    for (const BibleBook& book : BibleCanon::protestant66()) {
        const QMap<qint64, QSet<qint64>> numbered = read.value(book.id);
        for (qint64 chapter = 1; chapter <= book.chapterCount; ++chapter) {
            const QSet<qint64> found = numbered.value(chapter);
            const QString name = book.id + u' ' + QString::number(chapter);
            if (found.isEmpty()) {
                chapters << name;
                continue;
            }
            const qint64 last = *std::max_element(found.cbegin(), found.cend());
            for (qint64 verse = 1; verse < last; ++verse)
                if (!found.contains(verse))
                    verses << name + u':' + QString::number(verse);
        }
    }
    return verses + chapters;
}

BibleResult<QList<BookFile>> readBooks(const QString& directory)
{
    BibleResult<QStringList> files =
        ImportFiles::filesIn(directory, {QStringLiteral("usfm"), QStringLiteral("sfm")});
    if (!files)
        return files.error();
    QList<BookFile> books;
    for (const QString& path : files.value()) {
        BibleResult<QString> text = ImportFiles::readText(path);
        if (!text)
            return text.error();
        const qint64 order = canonOrder(text.value());
        books.append({path, std::move(text.value()), order});
    }
    std::stable_sort(books.begin(), books.end(), [](const BookFile& a, const BookFile& b) {
        return a.canonOrder < b.canonOrder;
    });
    return books;
}

} // namespace

BibleResult<void> USFMTranslationImporter::importDirectory(const QString& directory,
                                                           const CanonicalTranslation& translation,
                                                           BibleCorpusWriter& writer,
                                                           Completeness completeness) const
{
    if (BibleResult<void> written = writer.insertTranslation(translation); !written)
        return written;
    BibleResult<QList<BookFile>> books = readBooks(directory);
    if (!books)
        return books.error();
    qint64 sequence = 0;
    VerseNumbers read;
    for (const BookFile& book : books.value()) {
        if (BibleResult<void> done =
                TranslationBookReader(translation, sequence, read, writer).read(book.text);
            !done)
            return done;
    }
    if (completeness == Completeness::asFound)
        return {};
    if (const QStringList missing = missingVerses(read); !missing.isEmpty()) {
        constexpr qsizetype named = 30;
        QString list = missing.mid(0, named).join(QStringLiteral(", "));
        if (missing.size() > named)
            list += QStringLiteral(" e mais ") + QString::number(missing.size() - named);
        return BibleError::decoding(translation.id, QStringLiteral("versículos ausentes: ") + list);
    }
    return {};
}

} // namespace BibleKit
