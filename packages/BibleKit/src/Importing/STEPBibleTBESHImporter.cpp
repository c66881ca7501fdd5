#include "BibleKit/Importing/STEPBibleTBESHImporter.h"

#include "BibleKit/Importing/BibleAcademicImportUtilities.h"
#include "BibleKit/Storage/BibleAcademicCorpusWriter.h"
#include "ImportFiles.h"

#include <optional>

namespace BibleKit {

namespace Utilities = BibleAcademicImportUtilities;

namespace {

using Header = QHash<QString, qsizetype>;

// The header's own column names are compared as written, so a padded "Meaning" is no header.
bool isHeader(const QStringList& fields)
{
    return !fields.isEmpty() && fields.first().trimmed() == QLatin1String("eStrong#") &&
           fields.contains(QStringLiteral("Meaning"));
}

QString summary(const QStringList& fields, const Header& header)
{
    const std::pair<const char*, const char*> sentences[] = {
        {"Gloss", "Glosa breve: "},
        {"Hebrew", "Forma hebraica: "},
        {"Transliteration", "Transliteração: "},
        {"Morph", "Classe morfológica breve: "},
    };
    QStringList parts;
    for (const auto& [column, lead] : sentences) {
        const QString value = Utilities::value(QString::fromLatin1(column), fields, header);
        if (!value.isEmpty())
            parts << QString::fromUtf8(lead) + value + u'.';
    }
    return parts.join(u' ');
}

BibleStoreError missingHeader()
{
    return {QStringLiteral("TBESH import"), QStringLiteral("Cabeçalho auditado ausente.")};
}

} // namespace

BibleResult<void> STEPBibleTBESHImporter::importFile(const QString& path,
                                                     const QString& datasetVersionID,
                                                     BibleAcademicCorpusWriter& writer) const
{
    BibleResult<ImportFiles::AcademicTable> table =
        ImportFiles::openAcademicTable(path, datasetVersionID, writer);
    if (!table)
        return table.error();
    std::optional<Header> header;
    for (const QString& line : table.value().lines) {
        const QStringList fields = Utilities::fields(line, u'\t');
        if (!header) {
            if (isHeader(fields))
                header = Utilities::headerMap(fields);
            continue;
        }
        const auto value = [&](const char* column) {
            return Utilities::value(QString::fromLatin1(column), fields, *header);
        };
        const QString strong = value("eStrong#").toUpper();
        if (!strong.startsWith(u'H'))
            continue;
        const QString content = summary(fields, *header);
        if (content.isEmpty())
            continue;
        const QString hebrew = value("Hebrew");
        const BibleAcademicEntry entry{
            Utilities::stableID(QStringLiteral("stepbible.tbesh"),
                                {datasetVersionID, strong, value("dStrong"), value("uStrong"),
                                 hebrew, value("Gloss")}),
            QStringLiteral("stepbible-tbesh"),
            hebrew.isEmpty() ? QStringLiteral("Léxico hebraico STEPBible")
                             : QStringLiteral("Léxico STEPBible: ") + hebrew,
            content,
            value("Morph").startsWith(QLatin1String("A:")) ? QStringLiteral("arc")
                                                           : QStringLiteral("hbo"),
            hebrew.isEmpty() ? std::nullopt : std::optional<QString>(hebrew),
            strong,
            {},
            table.value().provenance};
        if (BibleResult<void> written = writer.insert(entry, datasetVersionID); !written)
            return written;
    }
    if (!header)
        return missingHeader();
    return {};
}

BibleResult<QHash<QString, QString>> STEPBibleTBESHImporter::hebrewHeadwords(const QString& path)
{
    BibleResult<QString> text = ImportFiles::readStrictText(path);
    if (!text)
        return text.error();
    std::optional<Header> header;
    QHash<QString, QString> headwords;
    for (const QString& line : Utilities::lines(text.value())) {
        const QStringList fields = Utilities::fields(line, u'\t');
        if (!header) {
            if (isHeader(fields))
                header = Utilities::headerMap(fields);
            continue;
        }
        const QString strong =
            Utilities::value(QStringLiteral("eStrong#"), fields, *header).toUpper();
        const QString hebrew = Utilities::value(QStringLiteral("Hebrew"), fields, *header);
        if (strong.startsWith(u'H') && !hebrew.isEmpty() && !headwords.contains(strong))
            headwords.insert(strong, hebrew);
    }
    if (!header)
        return missingHeader();
    return headwords;
}

} // namespace BibleKit
