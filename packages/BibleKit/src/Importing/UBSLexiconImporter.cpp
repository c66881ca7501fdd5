/*
 * Turns a JSON array of lexemes into lexicon entries for one language. The import walks lexeme,
 * base form, meaning and sense in nested loops, and each sense that matches the language and has
 * some text becomes one entry. What belongs to an outer level (lemma, Strong code, part of speech,
 * references) is read there and repeated in the entries below it. Each entry goes to the corpus
 * writer first and then, when an index writer is given, its glosses are indexed under the entry's
 * ID.
 */
#include "BibleKit/Importing/UBSLexiconImporter.h"

#include "BibleKit/Importing/BibleAcademicImportUtilities.h"
#include "BibleKit/Importing/BibleLexicalGlossIndexWriter.h"
#include "BibleKit/Storage/BibleAcademicCorpusWriter.h"
#include "ImportFiles.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace BibleKit {

namespace Utilities = BibleAcademicImportUtilities;

namespace {

constexpr qsizetype ubsReferenceLimit = 24;
constexpr qsizetype ubsContentLimit = 2400;

// A missing member or one that is not a string gives an empty string, so callers test for
// emptiness and not for presence.
QString text(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toString();
}

// The texts of an array member; a member of another type, or a non-text element, gives none.
QStringList texts(const QJsonObject& object, const char* key)
{
    QStringList result;
    for (const QJsonValue& value : object.value(QLatin1String(key)).toArray()) {
        if (value.isString())
            result << value.toString();
    }
    return result;
}

// An empty array passes, so a file holding just [] imports nothing and still succeeds.
bool isArrayOfObjects(const QJsonValue& value)
{
    if (!value.isArray())
        return false;
    const QJsonArray array = value.toArray();
    return std::all_of(array.cbegin(), array.cend(),
                       [](const QJsonValue& element) { return element.isObject(); });
}

// The limit counts references that parsed, not codes read: with 30 codes of which 4 do not parse,
// the result is the first 24 that do. Each code becomes a span whose two arguments are the same
// reference.
QList<BibleReferenceSpan> spans(const QJsonObject& meaning)
{
    QList<BibleReferenceSpan> result;
    for (const QString& code : texts(meaning, "LEXReferences")) {
        if (result.size() == ubsReferenceLimit)
            break;
        if (const std::optional<BibleReference> reference = Utilities::parseUBSReferenceCode(code))
            result.append(BibleReferenceSpan(*reference, reference));
    }
    return result;
}

// Joins the parts that are present with single spaces, as in "Classe: noun. Glosas: love,
// affection." followed by the definitions and comments. A part of speech alone is enough to make
// the result non-empty; with no part at all it is empty, which the import uses to skip the sense.
QString content(const QString& partOfSpeech, const QJsonObject& sense)
{
    const QString glosses = texts(sense, "Glosses").join(QStringLiteral(", "));
    QStringList parts;
    if (!partOfSpeech.isEmpty())
        parts << QStringLiteral("Classe: ") + partOfSpeech + u'.';
    if (!glosses.isEmpty())
        parts << QStringLiteral("Glosas: ") + glosses + u'.';
    for (const char* key : {"DefinitionShort", "DefinitionLong", "Comments"}) {
        if (const QString part = text(sense, key); !part.isEmpty())
            parts << part;
    }
    return Utilities::bounded(parts.join(u' '), ubsContentLimit);
}

} // namespace

BibleResult<void> UBSLexiconImporter::importFile(const QString& path, const QString& languageCode,
                                                 const QString& datasetVersionID,
                                                 BibleAcademicCorpusWriter& writer,
                                                 BibleLexicalGlossIndexWriter* glosses) const
{
    BibleResult<QJsonDocument> document = ImportFiles::readJson(path);
    if (!document)
        return document.error();
    if (!document.value().isArray() || !isArrayOfObjects(document.value().array()))
        return BibleStoreError{QStringLiteral("UBS import"), QStringLiteral("JSON raiz inválido.")};
    // Looked up once, before the loops, because every entry carries the same provenance; a failure
    // here returns before anything is inserted.
    BibleResult<SourceProvenance> provenance = writer.provenance(datasetVersionID);
    if (!provenance)
        return provenance.error();
    for (const QJsonValue& element : document.value().array()) {
        const QJsonObject lexeme = element.toObject();
        const QString lemma = text(lexeme, "Lemma");
        const QJsonValue mainIDValue = lexeme.value(QLatin1String("MainId"));
        // A MainId that is absent or not a string, such as a JSON number, falls back to the lemma.
        // The value feeds the entry's ID, so changing this rule changes the IDs.
        const QString mainID = mainIDValue.isString() ? mainIDValue.toString() : lemma;
        const QStringList strongCodes = texts(lexeme, "StrongCodes");
        // Just the first code is kept, in upper case: ["g0025", "G0026"] gives "G0025".
        const std::optional<QString> strong =
            strongCodes.isEmpty() ? std::nullopt
                                  : std::optional<QString>(strongCodes.first().toUpper());
        for (const QJsonValue& baseFormValue : lexeme.value(QLatin1String("BaseForms")).toArray()) {
            const QJsonObject baseForm = baseFormValue.toObject();
            const QString partOfSpeech =
                texts(baseForm, "PartsOfSpeech").join(QStringLiteral(", "));
            for (const QJsonValue& meaningValue :
                 baseForm.value(QLatin1String("LEXMeanings")).toArray()) {
                const QJsonObject meaning = meaningValue.toObject();
                const QString lexID = text(meaning, "LEXID");
                const QList<BibleReferenceSpan> references = spans(meaning);
                const QJsonArray senses = meaning.value(QLatin1String("LEXSenses")).toArray();
                for (qsizetype position = 0; position < senses.size(); ++position) {
                    const QJsonObject sense = senses.at(position).toObject();
                    const QJsonValue languageValue = sense.value(QLatin1String("LanguageCode"));
                    // A sense without a language code is taken to be in the requested language.
                    // Otherwise the code has to begin with the requested one, so a request for
                    // "pt" also takes "pt-BR", and the entry keeps the longer code.
                    const QString language =
                        languageValue.isString() ? languageValue.toString() : languageCode;
                    if (!language.startsWith(languageCode))
                        continue;
                    const QString body = content(partOfSpeech, sense);
                    if (body.isEmpty())
                        continue;
                    // The position in the ID is the index in the whole senses array, skipped
                    // senses included. If sense 0 is in another language and sense 1 matches, the
                    // ID is built with 1, whatever was filtered out before it.
                    const BibleAcademicEntry entry{
                        Utilities::stableID(
                            QStringLiteral("ubs"),
                            {datasetVersionID, mainID, lexID, QString::number(position), language}),
                        QStringLiteral("ubs-lexicon"),
                        lemma.isEmpty() ? QStringLiteral("Verbete lexical UBS")
                                        : QStringLiteral("Léxico UBS: ") + lemma,
                        body,
                        language,
                        lemma.isEmpty() ? std::nullopt : std::optional<QString>(lemma),
                        strong,
                        references,
                        provenance.value()};
                    // A failed insert ends the import at once; entries inserted earlier are not
                    // undone here.
                    if (BibleResult<void> written = writer.insert(entry, datasetVersionID);
                        !written)
                        return written;
                    // Runs after the insert succeeded, so the index names no entry that failed to
                    // be written. Glosses are filed under the requested language code, not the
                    // sense's own longer one.
                    if (glosses)
                        glosses->add(provenance.value(), languageCode, entry.id,
                                     texts(sense, "Glosses"));
                }
            }
        }
    }
    return {};
}

} // namespace BibleKit
