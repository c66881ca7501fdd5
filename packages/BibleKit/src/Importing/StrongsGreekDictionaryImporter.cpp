/*
 * Imports Strong's Greek dictionary from XML as academic entries. readEntries streams the file
 * into a list in which cross-references are still marked numbers; importFile then maps every
 * number to its Greek word and writes one Portuguese-labelled summary for each entry. The two
 * passes are needed because a reference may point to an entry further on. StrongsGreekSense
 * decides which part of the derivation and definition is meaning and which is origin.
 */
#include "BibleKit/Importing/StrongsGreekDictionaryImporter.h"

#include "BibleKit/Importing/BibleAcademicImportUtilities.h"
#include "BibleKit/Storage/BibleAcademicCorpusWriter.h"
#include "StrongsGreekSense.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace BibleKit {
namespace {

// One dictionary entry as read. The derivation, definition and renderings may still hold reference
// marks, which entrySummary replaces through readable.
struct Entry {
    // In the "G0615" form; stays empty when the attribute is no valid number, and the entry is
    // then dropped at its end tag.
    QString number;
    QString greek;
    QString transliteration;
    QString derivation;
    QString definition;
    QString renderings;
};

// The text of the element the reader stands on, its Greek words by their letters and its
// references marked by their numbers, spaces collapsed.
QString flattenedText(QXmlStreamReader& reader)
{
    QString text;
    // Copied, because the reader's name changes with every token. The reader must stand on a start
    // tag and is left on the matching end tag, so the caller's loop continues with the next
    // sibling.
    const QString element = reader.name().toString();
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // Text counts at any depth, so other nested tags lose only their markup. Greek words and
        // references carry their content in attributes and are handled apart.
        if (token == QXmlStreamReader::Characters)
            text += reader.text();
        else if (token == QXmlStreamReader::StartElement && reader.name() == u"greek")
            text += reader.attributes().value(QLatin1String("unicode"));
        else if (token == QXmlStreamReader::StartElement && reader.name() == u"strongsref")
            text += StrongsGreekSense::referenceStart +
                    reader.attributes().value(QLatin1String("strongs")).toString() +
                    StrongsGreekSense::referenceEnd;
        else if (token == QXmlStreamReader::EndElement && reader.name() == element)
            break;
    }
    static const QRegularExpression spaces(QStringLiteral(R"(\s+)"));
    return text.replace(spaces, QStringLiteral(" ")).trimmed();
}

// "00615" as the Greek corpus's lexicons number it, "G0615"; none for another form.
std::optional<QString> dictionaryNumber(QStringView digits)
{
    bool ok = false;
    const int number = digits.toInt(&ok);
    // The key has four digits, so 1 to 9999 is the whole range; empty or non-numeric text fails
    // the conversion.
    if (!ok || number <= 0 || number > 9999)
        return std::nullopt;
    return QStringLiteral("G%1").arg(number, 4, 10, QLatin1Char('0'));
}

// Each marked reference as the reader knows the word: "μικρός (G3398)", or "G3398" for a
// number without a Greek form.
QString readable(const QString& text, const QHash<QString, QString>& greekByNumber)
{
    QString out;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype start = text.indexOf(StrongsGreekSense::referenceStart, at);
        const qsizetype end = start < 0 ? -1 : text.indexOf(StrongsGreekSense::referenceEnd, start);
        // No complete reference remains: the rest is copied as it stands, including a start mark
        // that has no end.
        if (end < 0) {
            out += text.mid(at);
            break;
        }
        out += text.mid(at, start - at);
        // Each mark is one character, so the digits lie strictly between them: marks at 5 and 11
        // give the five characters from 6.
        const QString digits = text.mid(start + 1, end - start - 1);
        // Readers see the number without padding, while the lookup uses the padded key: "00615"
        // shows as G615 but is looked up as G0615.
        const QString number = u'G' + QString::number(digits.toInt());
        const std::optional<QString> key = dictionaryNumber(digits);
        // An unknown number and an entry without a Greek form both come back empty, and both fall
        // back to the bare number.
        const QString greek = key ? greekByNumber.value(*key) : QString();
        out += greek.isEmpty() ? number : greek + QStringLiteral(" (") + number + u')';
        at = end + 1;
    }
    return out;
}

QString entrySummary(const Entry& entry, const QHash<QString, QString>& greekByNumber)
{
    const StrongsGreekSense::Reading reading =
        StrongsGreekSense::read(entry.derivation, entry.definition);
    QStringList parts;
    // Takes its value by copy because it edits it. References are expanded first, then trailing
    // punctuation is cut so that the added full stop is the only one: "a writer;" becomes "Glosa
    // breve: a writer." A value with nothing left adds no sentence.
    const auto sentence = [&](const char* lead, QString value) {
        value = readable(value, greekByNumber);
        while (value.endsWith(u'.') || value.endsWith(u';') || value.endsWith(u','))
            value.chop(1);
        if (!value.isEmpty())
            parts << QString::fromUtf8(lead) + value + u'.';
    };
    sentence("Glosa breve: ", reading.sense);
    sentence("Origem: ", reading.origin);
    sentence("Forma grega: ", entry.greek);
    sentence("Transliteração: ", entry.transliteration);
    sentence("Na versão King James: ", entry.renderings);
    return parts.join(u' ');
}

BibleResult<QList<Entry>> readEntries(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return BibleError::file(path, file.errorString());
    QXmlStreamReader reader(&file);
    QList<Entry> entries;
    // Holds a value only between an entry's start and end tags, so elements outside an entry are
    // ignored.
    std::optional<Entry> entry;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView name = reader.name();
            if (name == u"entry") {
                entry = Entry{};
                if (const auto number =
                        dictionaryNumber(reader.attributes().value(QLatin1String("strongs"))))
                    entry->number = *number;
            } else if (entry && name == u"greek" && entry->greek.isEmpty()) {
                // Only the first such element names the entry. Greek words inside the derivation,
                // definition or renderings never arrive here, since flattenedText consumes those
                // elements whole.
                entry->greek = reader.attributes().value(QLatin1String("unicode")).toString();
                entry->transliteration =
                    reader.attributes().value(QLatin1String("translit")).toString();
            } else if (entry && name == u"strongs_derivation") {
                entry->derivation = flattenedText(reader);
            } else if (entry && name == u"strongs_def") {
                entry->definition = flattenedText(reader);
            } else if (entry && name == u"kjv_def") {
                QString renderings = flattenedText(reader);
                // Drops the lead-in punctuation of the renderings: ":--love" becomes "love".
                while (renderings.startsWith(u':') || renderings.startsWith(u'-'))
                    renderings.remove(0, 1);
                entry->renderings = renderings.trimmed();
            }
        } else if (token == QXmlStreamReader::EndElement && reader.name() == u"entry" && entry) {
            if (!entry->number.isEmpty())
                entries.append(*std::move(entry));
            entry.reset();
        }
    }
    // The loop also ends on malformed XML, so the error has to be checked after it; entries read
    // up to that point are discarded rather than imported in part.
    if (reader.hasError())
        return BibleError::file(path, QStringLiteral("XML ilegível: ") + reader.errorString());
    return entries;
}

} // namespace

BibleResult<void>
StrongsGreekDictionaryImporter::importFile(const QString& path, const QString& datasetVersionID,
                                           BibleAcademicCorpusWriter& writer) const
{
    // Asked for first, so a failure here costs no parsing of the file.
    BibleResult<SourceProvenance> provenance = writer.provenance(datasetVersionID);
    if (!provenance)
        return provenance.error();
    BibleResult<QList<Entry>> entries = readEntries(path);
    if (!entries)
        return entries.error();
    QHash<QString, QString> greekByNumber;
    // If a number occurs twice, the later entry's Greek form replaces the earlier one in
    // references.
    for (const Entry& entry : entries.value())
        greekByNumber.insert(entry.number, entry.greek);
    qsizetype written = 0;
    for (const Entry& entry : entries.value()) {
        const QString content = entrySummary(entry, greekByNumber);
        if (content.isEmpty())
            continue;
        // The identifier depends only on the dataset version and the number, so it stays the same
        // when an entry's text changes.
        const BibleAcademicEntry academic{
            BibleAcademicImportUtilities::stableID(QStringLiteral("strongs.greek"),
                                                   {datasetVersionID, entry.number}),
            QStringLiteral("strongs-greek"),
            entry.greek.isEmpty() ? QStringLiteral("Dicionário de Strong")
                                  : QStringLiteral("Dicionário de Strong: ") + entry.greek,
            content,
            QStringLiteral("grc"),
            entry.greek.isEmpty() ? std::nullopt : std::optional<QString>(entry.greek),
            entry.number,
            {},
            provenance.value()};
        // The first failed insert ends the import; entries already written are not undone here.
        if (BibleResult<void> done = writer.insert(academic, datasetVersionID); !done)
            return done;
        ++written;
    }
    // Counts entries written, not read, so a file whose entries all have empty summaries fails
    // just like one with no entries.
    if (written == 0)
        return BibleStoreError{QStringLiteral("Strong's Greek import"),
                               QStringLiteral("Nenhum verbete encontrado.")};
    return {};
}

} // namespace BibleKit
