/*
 * Turns a tab-separated table of MACULA tokens into one corpus entry per verse. importFile reads
 * the header, summarizes each row with tokenSummary, gathers the summaries of consecutive rows
 * with the same reference, and writes them as one entry when the reference changes. A table
 * without a role column needs the roles from a syntax tree, so lowfatRoles has to run first and
 * its result be passed in.
 */
#include "BibleKit/Importing/MACULAImporter.h"

#include "BibleKit/Importing/BibleAcademicImportUtilities.h"
#include "BibleKit/Storage/BibleAcademicCorpusWriter.h"
#include "ImportFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace BibleKit {

namespace Utilities = BibleAcademicImportUtilities;

namespace {

using Header = QHash<QString, qsizetype>;

constexpr qsizetype maculaContentLimit = 4800;

// What differs between the two tables: the ID prefix, the language code and two column names. A
// null column name means that the table has no such column to read.
struct TestamentColumns {
    const char* prefix;
    const char* languageCode;
    const char* referent;
    const char* transliteration;
};

TestamentColumns columnsOf(MACULAImporter::Testament testament)
{
    if (testament == MACULAImporter::Testament::greek)
        return {"macula.greek", "grc", "referent", nullptr};
    return {"macula.hebrew", "hbo", "participantref", "transliteration"};
}

QString tokenSummary(const QStringList& fields, const Header& header,
                     const TestamentColumns& columns,
                     const std::optional<MACULAImporter::Roles>& roles)
{
    // A null column name gives an empty string, which the steps below leave out, so the Greek
    // table needs no branch of its own.
    const auto value = [&](const char* column) {
        return column ? Utilities::value(QString::fromLatin1(column), fields, header) : QString();
    };
    // Tree roles are looked up by the token's xml:id. An id missing from the tree gives an empty
    // role, and the summary then has no "função" part.
    const QString role = roles ? roles->value(value("xml:id")).trimmed() : value("role");
    QStringList parts;
    const auto add = [&parts](const QString& text, const QString& lead = {}) {
        if (!text.isEmpty())
            parts << lead + text;
    };
    add(value("text"));
    // Stands apart from add() because it needs a closing bracket. A token with text "dabar",
    // transliteration "dabar" and gloss "word" gives "dabar; (dabar); glosa word".
    if (const QString transliteration = value(columns.transliteration); !transliteration.isEmpty())
        parts << u'(' + transliteration + u')';
    add(value("lemma"), QStringLiteral("lema "));
    add(value("gloss"), QStringLiteral("glosa "));
    add(value("morph"), QStringLiteral("morfologia "));
    add(value("class"), QStringLiteral("classe "));
    add(role, QStringLiteral("função "));
    add(value("frame"), QStringLiteral("quadro "));
    add(value("subjref"), QStringLiteral("sujeito "));
    add(value(columns.referent), QStringLiteral("referente "));
    return parts.join(QStringLiteral("; "));
}

} // namespace

BibleResult<void> MACULAImporter::importFile(const QString& path, Testament testament,
                                             const QString& datasetVersionID,
                                             BibleAcademicCorpusWriter& writer,
                                             const std::optional<Roles>& roles) const
{
    BibleResult<ImportFiles::AcademicTable> table =
        ImportFiles::openAcademicTable(path, datasetVersionID, writer);
    if (!table)
        return table.error();
    const TestamentColumns columns = columnsOf(testament);
    const QStringList& lines = table.value().lines;
    // A table without lines is not an error; nothing is written.
    if (lines.isEmpty())
        return {};
    const Header header = Utilities::headerMap(Utilities::fields(lines.first(), u'\t'));
    // A role column in the table wins: the caller's roles are then ignored.
    const bool rolesFromTree = !header.contains(QStringLiteral("role"));
    const std::optional<Roles> treeRoles = rolesFromTree ? roles : std::nullopt;

    std::optional<BibleReference> open;
    QStringList summaries;
    // Writes the verse gathered so far. Does nothing before the first verse, or for a verse whose
    // rows all gave an empty summary. It captures by reference and so sees the current verse and
    // summaries at each call.
    const auto close = [&]() -> BibleResult<void> {
        if (!open || summaries.isEmpty())
            return {};
        // The ID rests on the dataset version and the verse alone, so the rows of a verse must
        // stand together: a second run of the same verse would be written under the same ID.
        const BibleAcademicEntry entry{
            Utilities::stableID(QString::fromLatin1(columns.prefix),
                                {datasetVersionID, open->stableID()}),
            QStringLiteral("macula-syntax"),
            QStringLiteral("Estrutura linguística MACULA — ") + open->compactLabel(),
            Utilities::bounded(summaries.join(QStringLiteral(" | ")), maculaContentLimit),
            QString::fromLatin1(columns.languageCode),
            std::nullopt,
            std::nullopt,
            {BibleReferenceSpan(*open, open)},
            table.value().provenance};
        return writer.insert(entry, datasetVersionID);
    };
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList fields = Utilities::fields(lines.at(i), u'\t');
        const std::optional<BibleReference> reference =
            Utilities::parseUSFMReference(Utilities::value(QStringLiteral("ref"), fields, header));
        // Rows whose reference does not parse are passed over, not reported.
        if (!reference)
            continue;
        // Checked only once a row has a usable reference, so a table without one succeeds even
        // when the roles are missing.
        if (rolesFromTree && !roles)
            return BibleStoreError{QStringLiteral("MACULA import"),
                                   QStringLiteral("Coluna role ausente e nenhuma árvore "
                                                  "sintática informada: ") +
                                       QFileInfo(path).fileName() + u'.'};
        // The finished verse must be written before open and summaries change, since close() reads
        // both.
        if (open != reference) {
            if (BibleResult<void> closed = close(); !closed)
                return closed;
            open = reference;
            summaries.clear();
        }
        if (const QString summary = tokenSummary(fields, header, columns, treeRoles);
            !summary.isEmpty())
            summaries << summary;
    }
    // The last verse has no following row to trigger its writing.
    return close();
}

// Maps each word's xml:id to its role in a syntax tree file. Words lacking either value are left
// out, and if an id comes twice the later role replaces the earlier.
BibleResult<MACULAImporter::Roles> MACULAImporter::lowfatRoles(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return BibleError::file(path, file.errorString());
    QXmlStreamReader reader(&file);
    Roles roles;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement ||
            reader.name() != QLatin1String("w"))
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        const QString id = attributes.value(QLatin1String("xml:id")).toString();
        const QString role = attributes.value(QLatin1String("role")).toString();
        if (!id.isEmpty() && !role.isEmpty())
            roles.insert(id, role);
    }
    // The loop also ends on malformed XML, so without this check a half-read tree would be
    // returned as complete.
    if (reader.hasError())
        return BibleError::file(path, QStringLiteral("XML inválido: ") + reader.errorString());
    return roles;
}

} // namespace BibleKit
