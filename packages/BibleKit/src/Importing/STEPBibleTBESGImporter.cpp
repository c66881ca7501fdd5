/*
 * Reads a tab-separated Greek lexicon into records and hands them to the corpus writer in one
 * call. parse decodes the bytes strictly, keeps the lines that look like data rows and cleans
 * their HTML meaning, so a file that fails to parse writes nothing. The static helpers are
 * independent of the import: they build comparison keys from Greek text and convert Strong numbers
 * to a five-digit form.
 */
#include "BibleKit/Importing/STEPBibleTBESGImporter.h"

#include "BibleKit/Domain/BibleTextFolding.h"
#include "BibleKit/Importing/BibleAcademicImportUtilities.h"
#include "BibleKit/Importing/USFMUtilities.h"
#include "BibleKit/Storage/BibleCorpusWriter.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace BibleKit {

namespace {

const QString operation = QStringLiteral("import TBESG");

// The meaning column's HTML as plain lines: line-break tags and "__" break lines, other tags
// go, the common entities are decoded ("&amp;" last, so "&amp;lt;" reads "&lt;"), white space
// is collapsed within each line and empty lines are dropped.
QString plainText(const QString& meaning)
{
    static const QRegularExpression lineBreak(QStringLiteral(R"(<(?:br\s*/?|lb)>)"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]+>"));
    QString text = meaning;
    // The order matters: breaks become newlines before the remaining tags are removed, and tags go
    // before entities are decoded, so an escaped "&lt;b&gt;" survives as the literal text "<b>".
    text.replace(lineBreak, QStringLiteral("\n"));
    text.replace(QLatin1String("__"), QLatin1String("\n"));
    text.remove(tag);
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&#39;"), QLatin1String("'"));
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    QStringList kept;
    for (const QString& line : BibleAcademicImportUtilities::lines(text)) {
        const QString simplified = line.simplified();
        if (!simplified.isEmpty())
            kept << simplified;
    }
    return kept.join(u'\n').trimmed();
}

// Tells data from the prose and headings around it: exactly eight columns, the first a G with four
// or five digits. "G0025" passes; "G25", "H0430" and "G0025a" do not.
bool isDataRow(const QStringList& fields)
{
    static const QRegularExpression strong(QStringLiteral(R"(^G\p{N}{4,5}$)"));
    return fields.size() == 8 && strong.match(fields.first()).hasMatch();
}

} // namespace

BibleResult<BibleLexiconImportResult>
STEPBibleTBESGImporter::importFile(const QString& path, const QString& datasetVersionID,
                                   BibleCorpusWriter& writer) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return BibleError::file(path, file.errorString());
    BibleResult<QList<CanonicalGreekLexiconRecord>> records =
        parse(file.readAll(), datasetVersionID);
    if (!records)
        return records.error();
    return writer.insertGreekLexicon(records.value());
}

BibleResult<QList<CanonicalGreekLexiconRecord>>
STEPBibleTBESGImporter::parse(const QByteArray& bytes, const QString& datasetVersionID) const
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    // Invalid bytes would otherwise be decoded to replacement characters and stored as if they
    // were text.
    if (decoder.hasError())
        return BibleStoreError{operation, QStringLiteral("Arquivo nao esta em UTF-8.")};
    // A byte order mark left at the front would precede the G of a first data row, and the
    // anchored pattern would reject that row.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QList<CanonicalGreekLexiconRecord> records;
    for (const QString& line : BibleAcademicImportUtilities::lines(text)) {
        const QStringList fields = line.split(u'\t');
        if (!isDataRow(fields))
            continue;
        // Values are matched to the record's members by position, so this order must follow its
        // declaration. The identifier is built from the whole line as read, not from the Strong
        // number alone.
        CanonicalGreekLexiconRecord record{QStringLiteral("stepbible.tbesg.") +
                                               USFMUtilities::stableComponent(line),
                                           fields.at(0),
                                           fields.at(1),
                                           fields.at(2),
                                           fields.at(3).trimmed(),
                                           fields.at(4).trimmed(),
                                           fields.at(5).trimmed(),
                                           fields.at(6).trimmed(),
                                           plainText(fields.at(7)),
                                           datasetVersionID};
        // Tested after cleaning, so a meaning made only of tags counts as an empty definition. A
        // row needs a headword and at least a gloss or a definition.
        if (record.headword.isEmpty() || (record.gloss.isEmpty() && record.definition.isEmpty()))
            continue;
        records.append(std::move(record));
    }
    // Without this, a file of another format would pass as a successful import of nothing.
    if (records.isEmpty())
        return BibleStoreError{operation,
                               QStringLiteral("Nenhum registro lexical valido encontrado.")};
    return records;
}

QString STEPBibleTBESGImporter::lexicalKey(const QString& text)
{
    QString medial = text;
    // Final sigma (U+03C2) becomes medial sigma (U+03C3), so a word matches whether the letter
    // stands at its end or inside a longer form.
    medial.replace(QChar(0x03C2), QChar(0x03C3));
    QString key;
    // Walks code points and not UTF-16 units, so a character outside the basic plane is classified
    // whole. Spaces and punctuation are left out of the key.
    for (const char32_t c : BibleTextFolding::folded(medial).toUcs4()) {
        // Qt lists the mark and number categories together, then the letter ones.
        const QChar::Category category = QChar::category(c);
        const bool markOrNumber =
            category >= QChar::Mark_NonSpacing && category <= QChar::Number_Other;
        const bool letter = category >= QChar::Letter_Uppercase && category <= QChar::Letter_Other;
        if (markOrNumber || letter)
            key += QString::fromUcs4(&c, 1);
    }
    return key;
}

// One key for each alternative form in the headword: "a, b/c" is split into three parts. Parts
// that give the same key merge, and a part with nothing left after lexicalKey adds none.
QSet<QString> STEPBibleTBESGImporter::lexicalKeys(const QString& headword)
{
    static const QRegularExpression separators(QStringLiteral("[,;/]"));
    QSet<QString> keys;
    for (const QString& part : headword.split(separators, Qt::SkipEmptyParts)) {
        const QString key = lexicalKey(part);
        if (!key.isEmpty())
            keys.insert(key);
    }
    return keys;
}

std::optional<QString> STEPBibleTBESGImporter::ugntStrongNumber(const QString& strongNumber)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^G(\p{N}{1,4})$)"));
    const QRegularExpressionMatch match = pattern.match(strongNumber);
    if (!match.hasMatch())
        return std::nullopt;
    const QString digits = match.captured(1);
    // Pads to four digits, then appends a zero: "G25" gives "G00250" and "G3056" gives "G30560". A
    // number that already has five digits fails the pattern and yields none.
    return u'G' + QString(4 - digits.size(), u'0') + digits + u'0';
}

} // namespace BibleKit
