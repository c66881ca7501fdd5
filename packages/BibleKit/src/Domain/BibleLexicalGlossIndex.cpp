/*
 * Loads a file of short dictionary glosses and finds the gloss for an academic entry. make() is
 * the way in from raw bytes: it checks the digest, parses, checks the key sets, decodes, and then
 * compares every dataset with the academic manifest and the licence rules; the first failure ends
 * it, so an index it returns is complete. gloss() then answers only for an entry whose provenance
 * matches the dataset exactly, and passes the stored strings through displayText(), which may
 * still withhold them. An absent gloss is an ordinary result, not an error.
 */
#include "BibleKit/Domain/BibleLexicalGlossIndex.h"

#include "BibleKit/Importing/ImportGuard.h"
#include "BibleKit/Importing/SHA256Checksum.h"

#include <QRegularExpression>

namespace BibleKit {
namespace {

const QString glossFileLabel = QStringLiteral("lexical-glosses");

// The two structured lexicons the index files glosses for, with the language of their glosses.
const QHash<QString, QString>& expectedGlossLanguages()
{
    static const QHash<QString, QString> languages = {
        {QStringLiteral("ubs.hebrew-dictionary-pt"), QStringLiteral("pt")},
        {QStringLiteral("ubs.greek-dictionary"), QStringLiteral("en")},
    };
    return languages;
}

// Equal sizes plus every listed key present leaves no room for an extra key, provided the list
// itself has no duplicates.
bool hasExactKeys(const QJsonObject& object, const QStringList& keys)
{
    if (object.size() != keys.size())
        return false;
    return std::all_of(keys.cbegin(), keys.cend(),
                       [&object](const QString& key) { return object.contains(key); });
}

// Key sets only; value types are the decoder's to check.
bool hasGlossFileShape(const QJsonDocument& document)
{
    static const QStringList rootKeys = {QStringLiteral("schemaVersion"),
                                         QStringLiteral("academicDatabaseChecksumSHA256"),
                                         QStringLiteral("datasets")};
    static const QStringList datasetKeys = {QStringLiteral("datasetID"),
                                            QStringLiteral("sourceVersion"),
                                            QStringLiteral("sourceChecksumSHA256"),
                                            QStringLiteral("licenseID"),
                                            QStringLiteral("languageCode"),
                                            QStringLiteral("glossesByEntryID")};
    if (!document.isObject() || !hasExactKeys(document.object(), rootKeys))
        return false;
    const QJsonValue datasets = document.object().value(QStringLiteral("datasets"));
    if (!datasets.isArray())
        return false;
    const QJsonArray list = datasets.toArray();
    return std::all_of(list.cbegin(), list.cend(), [](const QJsonValue& dataset) {
        return dataset.isObject() && hasExactKeys(dataset.toObject(), datasetKeys);
    });
}

// The path is the prefix put before the key in an error: empty at the root, "datasets[0]." for the
// first dataset, giving "datasets[0].licenseID".
BibleResult<QString> glossFileText(const QJsonObject& object, const QString& key,
                                   const QString& path)
{
    const QJsonValue value = object.value(key);
    // A missing key yields an undefined value, which is not a string either, so absence and a
    // wrong type end in the same error.
    if (!value.isString())
        return BibleError::decoding(path + key);
    return value.toString();
}

BibleResult<BibleLexicalGlossIndex::Dataset> glossDataset(const QJsonObject& object,
                                                          const QString& path)
{
    BibleLexicalGlossIndex::Dataset dataset;
    // Pairs each JSON key with the field it fills, so that one loop reads them all and stops at
    // the first bad one.
    const std::pair<QString, QString*> texts[] = {
        {QStringLiteral("datasetID"), &dataset.datasetID},
        {QStringLiteral("sourceVersion"), &dataset.sourceVersion},
        {QStringLiteral("sourceChecksumSHA256"), &dataset.sourceChecksumSHA256},
        {QStringLiteral("licenseID"), &dataset.licenseID},
        {QStringLiteral("languageCode"), &dataset.languageCode},
    };
    for (const auto& [key, out] : texts) {
        BibleResult<QString> text = glossFileText(object, key, path);
        if (!text)
            return text.error();
        *out = text.value();
    }
    const QJsonValue glosses = object.value(QStringLiteral("glossesByEntryID"));
    const QString glossesPath = path + QStringLiteral("glossesByEntryID");
    if (!glosses.isObject())
        return BibleError::decoding(glossesPath);
    const QJsonObject byEntry = glosses.toObject();
    // An entry with an empty array is accepted here; displayText() later turns it into no gloss.
    for (auto it = byEntry.constBegin(); it != byEntry.constEnd(); ++it) {
        if (!it.value().isArray())
            return BibleError::decoding(glossesPath + u'.' + it.key());
        QStringList list;
        for (const QJsonValue& gloss : it.value().toArray()) {
            if (!gloss.isString())
                return BibleError::decoding(glossesPath + u'.' + it.key());
            list.append(gloss.toString());
        }
        dataset.glossesByEntryID.insert(it.key(), list);
    }
    return dataset;
}

bool hasControlCharacter(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

BibleLexicalGlossIndex::BibleLexicalGlossIndex(QHash<QString, Dataset> datasets,
                                               QString academicDatabaseChecksum)
    : m_datasets(std::move(datasets)),
      m_academicDatabaseChecksum(std::move(academicDatabaseChecksum))
{
}

BibleResult<BibleLexicalGlossIndex>
BibleLexicalGlossIndex::make(const QByteArray& data, const QString& expectedChecksumSHA256,
                             const BibleAcademicPackManifest& academicManifest,
                             const LicenseRegistry& registry)
{
    // The digest is checked before the bytes are parsed, so altered content never reaches the JSON
    // reader. A malformed expected digest is reported as the same mismatch.
    if (!SHA256Checksum::isValid(expectedChecksumSHA256) ||
        SHA256Checksum::digest(data) != expectedChecksumSHA256.toLower())
        return ImportGuardError::checksumMismatch(glossFileLabel);

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return BibleError::decoding(QString(), parseError.errorString());
    // Must come before the decoding below, which calls toArray() and toObject() without testing
    // types: on a wrong type these give empty values instead of an error.
    if (!hasGlossFileShape(document))
        return ImportGuardError::sourceMismatch(QStringLiteral("lexical-glosses schema"));

    const QJsonObject root = document.object();
    qint64 schemaVersion = 0;
    QString unused;
    if (!JsonCoding::fromValue(root.value(QStringLiteral("schemaVersion")), schemaVersion, unused))
        return BibleError::decoding(QStringLiteral("schemaVersion"));
    BibleResult<QString> academicChecksum =
        glossFileText(root, QStringLiteral("academicDatabaseChecksumSHA256"), QString());
    if (!academicChecksum)
        return academicChecksum.error();
    QList<Dataset> datasets;
    const QJsonArray datasetList = root.value(QStringLiteral("datasets")).toArray();
    for (qsizetype i = 0; i < datasetList.size(); ++i) {
        BibleResult<Dataset> dataset =
            glossDataset(datasetList.at(i).toObject(), QStringLiteral("datasets[%1].").arg(i));
        if (!dataset)
            return dataset.error();
        datasets.append(dataset.value());
    }

    // Judged after decoding, so a version 2 file with these same keys is reported as an
    // unsupported schema, while one with other keys has already failed the shape check.
    if (schemaVersion != 1)
        return ImportGuardError::unsupportedSchema(schemaVersion);
    // Ties the glosses to one build of the academic database: when that database changes, its
    // manifest digest changes and this file must be made again. The two digests must agree
    // character for character.
    if (academicChecksum.value() != academicManifest.databaseChecksumSHA256)
        return ImportGuardError::checksumMismatch(
            QStringLiteral("lexical-glosses academic database"));
    QSet<QString> datasetIDs;
    for (const Dataset& dataset : datasets)
        datasetIDs.insert(dataset.datasetID);
    const QList<QString> expectedIDs = expectedGlossLanguages().keys();
    // Both tests are needed. With two expected ids A and B, the list A, B, B has the right set but
    // the wrong size, and A, A has the right size but the wrong set.
    if (datasets.size() != expectedIDs.size() ||
        datasetIDs != QSet<QString>(expectedIDs.cbegin(), expectedIDs.cend()))
        return ImportGuardError::sourceMismatch(glossFileLabel);

    static const QRegularExpression entryIDForm(QStringLiteral("^ubs\\.[0-9a-f]{24}$"));
    const ImportGuard guard(registry);
    // Shared by all datasets, so an entry id that occurs in both dictionaries is refused. Within
    // one dataset the hash keys are already unique.
    QSet<QString> seenEntryIDs;
    QHash<QString, Dataset> byID;
    for (const Dataset& dataset : datasets) {
        const auto declared = std::find_if(
            academicManifest.datasets.cbegin(), academicManifest.datasets.cend(),
            [&dataset](const BibleDatasetManifest& m) { return m.datasetID == dataset.datasetID; });
        // The end test comes first because the others dereference the iterator. Version, digest
        // and licence are compared with the manifest, but the language with the table of expected
        // gloss languages.
        if (declared == academicManifest.datasets.cend() ||
            declared->sourceVersion != dataset.sourceVersion ||
            declared->checksumSHA256 != dataset.sourceChecksumSHA256 ||
            declared->licenseID != dataset.licenseID ||
            dataset.languageCode != expectedGlossLanguages().value(dataset.datasetID))
            return ImportGuardError::sourceMismatch(dataset.datasetID);
        // The guard is given the manifest's declaration, which by now agrees with the file on
        // version, digest and licence, and is asked whether that dataset may be bundled.
        BibleResult<void> admitted = guard.validate(*declared, ContentOperation::bundle);
        if (!admitted)
            return admitted.error();
        if (dataset.glossesByEntryID.isEmpty())
            return ImportGuardError::sourceMismatch(dataset.datasetID);
        for (auto it = dataset.glossesByEntryID.cbegin(); it != dataset.glossesByEntryID.cend();
             ++it) {
            if (!entryIDForm.match(it.key()).hasMatch() || seenEntryIDs.contains(it.key()))
                return ImportGuardError::sourceMismatch(it.key());
            seenEntryIDs.insert(it.key());
        }
        byID.insert(dataset.datasetID, dataset);
    }
    return BibleLexicalGlossIndex(std::move(byID), academicChecksum.value());
}

// The dataset id alone is not enough: version, digest and licence must match too, so an entry from
// another edition of the same dictionary gets no gloss.
std::optional<QString> BibleLexicalGlossIndex::gloss(const BibleAcademicEntry& entry) const
{
    const auto found = m_datasets.constFind(entry.provenance.datasetID);
    if (found == m_datasets.cend())
        return std::nullopt;
    const Dataset& dataset = *found;
    if (dataset.sourceVersion != entry.provenance.sourceVersion ||
        dataset.sourceChecksumSHA256 != entry.provenance.checksum ||
        dataset.licenseID != entry.provenance.licenseID)
        return std::nullopt;
    // The hyphen is part of the prefix, so a "pt" dataset serves entries in "pt" and "pt-BR" but
    // not in a language whose code merely begins with "pt". The comparison is case-sensitive.
    if (entry.languageCode != dataset.languageCode &&
        !entry.languageCode.startsWith(dataset.languageCode + u'-'))
        return std::nullopt;
    const auto glosses = dataset.glossesByEntryID.constFind(entry.id);
    if (glosses == dataset.glossesByEntryID.cend())
        return std::nullopt;
    return displayText(*glosses);
}

std::optional<QString> BibleLexicalGlossIndex::displayText(const QStringList& glosses)
{
    QString text = glosses.join(QStringLiteral(", "));
    // These replace a backslash followed by a letter, two characters left in the text, not real
    // line breaks, which simplified() handles. It has to run afterwards, to merge the spaces added
    // here: the glosses "a\nb" and "c", with the backslash spelled out, become "a b, c".
    text.replace(QStringLiteral("\\n"), QStringLiteral(" "));
    text.replace(QStringLiteral("\\r"), QStringLiteral(" "));
    text = text.simplified();
    if (text.isEmpty())
        return std::nullopt;
    // One such character in any gloss withholds the joined text whole; nothing is stripped or
    // shown in part.
    if (text.contains(u'<') || text.contains(u'{') || text.contains(u'}'))
        return std::nullopt;
    // Tabs and line breaks have become spaces by now, so this catches the remaining control
    // characters, such as escape.
    if (hasControlCharacter(text))
        return std::nullopt;
    return text;
}

// Works on a copy and changes only the modifications, so the dataset, version, digest and licence
// still name the original source.
SourceProvenance
BibleLexicalGlossIndex::provenanceForStructuredGloss(const SourceProvenance& provenance)
{
    static const QString note = QStringLiteral(
        "Campo Glosses do JSON original extraído para índice lexical auxiliar verificado; espaços normalizados para leitura. Sem tradução contextual.");
    SourceProvenance structured = provenance;
    // An earlier note is kept and the new one added after a space; each further call on the result
    // would append the note again.
    structured.modifications =
        provenance.modifications ? *provenance.modifications + u' ' + note : note;
    return structured;
}

} // namespace BibleKit
