#include "BibleKit/Importing/StrongsGreekDictionaryImporter.h"

#include "BibleKit/Importing/BibleAcademicImportUtilities.h"
#include "BibleKit/Storage/BibleAcademicCorpusWriter.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace BibleKit {
namespace {

struct Entry {
    QString number;
    QString greek;
    QString transliteration;
    QString sense;
    QString renderings;
};

// The text of the element the reader stands on, its Greek words by their letters and its
// references by their numbers ("G575"), spaces collapsed.
QString flattenedText(QXmlStreamReader& reader)
{
    QString text;
    const QString element = reader.name().toString();
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Characters)
            text += reader.text();
        else if (token == QXmlStreamReader::StartElement && reader.name() == u"greek")
            text += reader.attributes().value(QLatin1String("unicode"));
        else if (token == QXmlStreamReader::StartElement && reader.name() == u"strongsref")
            text += u'G' + reader.attributes().value(QLatin1String("strongs")).toString();
        else if (token == QXmlStreamReader::EndElement && reader.name() == element)
            break;
    }
    static const QRegularExpression spaces(QStringLiteral(R"(\s+)"));
    return text.replace(spaces, QStringLiteral(" ")).trimmed();
}

// A sense whose parenthesis the derivation before it opened, or one left open at its end,
// loses that part: "compare G3588); in order that" is "in order that".
QString withoutUnmatchedParentheses(QString text)
{
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'(')
            ++depth;
        else if (text.at(i) == u')' && --depth < 0) {
            text = text.mid(i + 1);
            i = -1;
            depth = 0;
            while (!text.isEmpty() &&
                   (text.front() == u' ' || text.front() == u';' || text.front() == u','))
                text.remove(0, 1);
        }
    }
    if (depth > 0) {
        qsizetype open = text.size();
        for (int unmatched = depth; unmatched > 0;)
            if (text.at(--open) == u'(')
                --unmatched;
            else if (text.at(open) == u')')
                ++unmatched;
        text.truncate(open);
    }
    return text.trimmed();
}

// "00615" as the Greek corpus's lexicons number it, "G0615"; none for another form.
std::optional<QString> dictionaryNumber(QStringView digits)
{
    bool ok = false;
    const int number = digits.toInt(&ok);
    if (!ok || number <= 0 || number > 9999)
        return std::nullopt;
    return QStringLiteral("G%1").arg(number, 4, 10, QLatin1Char('0'));
}

QString entrySummary(const Entry& entry)
{
    QStringList parts;
    const auto sentence = [&parts](const char* lead, QString value) {
        while (value.endsWith(u'.') || value.endsWith(u';') || value.endsWith(u','))
            value.chop(1);
        if (!value.isEmpty())
            parts << QString::fromUtf8(lead) + value + u'.';
    };
    sentence("Glosa breve: ", entry.sense);
    sentence("Forma grega: ", entry.greek);
    sentence("Transliteração: ", entry.transliteration);
    sentence("Na versão King James: ", entry.renderings);
    return parts.join(u' ');
}

} // namespace

BibleResult<void>
StrongsGreekDictionaryImporter::importFile(const QString& path, const QString& datasetVersionID,
                                           BibleAcademicCorpusWriter& writer) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return BibleError::file(path, file.errorString());
    BibleResult<SourceProvenance> provenance = writer.provenance(datasetVersionID);
    if (!provenance)
        return provenance.error();
    QXmlStreamReader reader(&file);
    qsizetype written = 0;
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
                entry->greek = reader.attributes().value(QLatin1String("unicode")).toString();
                entry->transliteration =
                    reader.attributes().value(QLatin1String("translit")).toString();
            } else if (entry && name == u"strongs_def") {
                entry->sense = withoutUnmatchedParentheses(flattenedText(reader));
            } else if (entry && name == u"kjv_def") {
                QString renderings = flattenedText(reader);
                while (renderings.startsWith(u':') || renderings.startsWith(u'-'))
                    renderings.remove(0, 1);
                entry->renderings = renderings.trimmed();
            }
        } else if (token == QXmlStreamReader::EndElement && reader.name() == u"entry" && entry) {
            const QString content = entrySummary(*entry);
            if (!entry->number.isEmpty() && !content.isEmpty()) {
                const BibleAcademicEntry academic{
                    BibleAcademicImportUtilities::stableID(QStringLiteral("strongs.greek"),
                                                           {datasetVersionID, entry->number}),
                    QStringLiteral("strongs-greek"),
                    entry->greek.isEmpty()
                        ? QStringLiteral("Dicionário de Strong")
                        : QStringLiteral("Dicionário de Strong: ") + entry->greek,
                    content,
                    QStringLiteral("grc"),
                    entry->greek.isEmpty() ? std::nullopt : std::optional<QString>(entry->greek),
                    entry->number,
                    {},
                    provenance.value()};
                if (BibleResult<void> done = writer.insert(academic, datasetVersionID); !done)
                    return done;
                ++written;
            }
            entry.reset();
        }
    }
    if (reader.hasError())
        return BibleError::file(path, QStringLiteral("XML ilegível: ") + reader.errorString());
    if (written == 0)
        return BibleStoreError{QStringLiteral("Strong's Greek import"),
                               QStringLiteral("Nenhum verbete encontrado.")};
    return {};
}

} // namespace BibleKit
