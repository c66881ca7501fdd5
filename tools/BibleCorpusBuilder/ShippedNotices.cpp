#include "ShippedNotices.h"

#include "BuildInputs.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace BibleCorpusBuilder {

using namespace BibleKit;

namespace {

struct LicenceFile {
    // Relative to the datasets folder, or one of the driver's own resources.
    QString path;
    QString title;
};

// The notice each dataset's folder carries with its licence, by dataset.
const QHash<QString, LicenceFile>& ownNotices()
{
    static const QHash<QString, LicenceFile> notices{
        {QStringLiteral("unfoldingword.ugnt"),
         {QStringLiteral("unfoldingword-ugnt/LICENSE.md"),
          QStringLiteral("Aviso de licença do unfoldingWord Greek New Testament")}},
        {QStringLiteral("oshb.wlc.text"),
         {QStringLiteral("oshb-wlc/LICENSE.md"),
          QStringLiteral("Aviso de licença do Open Scriptures Hebrew Bible")}},
        {QStringLiteral("oshb.lemma-morphology"),
         {QStringLiteral("oshb-wlc/LICENSE.md"),
          QStringLiteral("Aviso de licença do Open Scriptures Hebrew Bible")}},
        {QStringLiteral("macula.greek"),
         {QStringLiteral("macula-greek/LICENSE.md"),
          QStringLiteral("Aviso de licença do MACULA Greek")}},
        {QStringLiteral("macula.hebrew"),
         {QStringLiteral("macula-hebrew/LICENSE.md"),
          QStringLiteral("Aviso de licença do MACULA Hebrew")}},
        {QStringLiteral("unfoldingword.en-tn"),
         {QStringLiteral("unfoldingword-en-tn/LICENSE.md"),
          QStringLiteral("Aviso de licença das unfoldingWord Translation Notes")}},
    };
    return notices;
}

// The full legal codes of the datasets' licences, by licence: from a dataset folder that holds
// one, else the driver's own copy.
const QHash<QString, LicenceFile>& legalCodes()
{
    static const QHash<QString, LicenceFile> codes{
        {QStringLiteral("CC-BY-4.0"),
         {QStringLiteral(":/licences/CC-BY-4.0.txt"),
          QStringLiteral("Texto integral da licença CC-BY-4.0")}},
        {QStringLiteral("CC-BY-SA-4.0"),
         {QStringLiteral("ubs-dictionaries/LICENSE.md"),
          QStringLiteral("Texto integral da licença CC-BY-SA-4.0")}},
        {QStringLiteral("CC-BY-3.0-BR"),
         {QStringLiteral("biblia-livre-usfm/LICENCA.md"),
          QStringLiteral("Texto integral da licença CC-BY-3.0-BR")}},
    };
    return codes;
}

// A licence file in the notices' own few forms: its headings become bold paragraphs, its rules
// and underlines become breaks, its starred items become bullets and its numbered items plain
// text, so that none of them turns into a heading or list of the notices.
QString asNoticeText(const QString& licence)
{
    static const QRegularExpression heading(QStringLiteral("^\\s*#+\\s*(.*?)\\s*#*\\s*$"));
    static const QRegularExpression rule(QStringLiteral("^\\s*[=\\-_*]{3,}\\s*$"));
    static const QRegularExpression starred(QStringLiteral("^\\s*\\*\\s+"));
    // A numbered item stays as its number reads: Markdown would renumber it from one. (The
    // replacement takes a backslash that comes before no digit as itself.)
    static const QRegularExpression numbered(QStringLiteral("^(\\s*\\d+)([.)]\\s)"));
    QStringList lines;
    for (QString line : QString(licence).remove(u'\r').split(u'\n')) {
        if (rule.match(line).hasMatch()) {
            lines << QString();
        } else if (const QRegularExpressionMatch match = heading.match(line); match.hasMatch()) {
            const QString words = match.captured(1);
            lines << QString()
                  << (words.isEmpty() ? QString()
                                      : QStringLiteral("**") + words + QStringLiteral("**"))
                  << QString();
        } else {
            lines << line.replace(starred, QStringLiteral("- "))
                         .replace(numbered, QStringLiteral("\\1\\\\2"));
        }
    }
    static const QRegularExpression breaks(QStringLiteral("\n(\\s*\n)+"));
    return lines.join(u'\n').replace(breaks, QStringLiteral("\n\n")).trimmed();
}

QString idText(const QString& id)
{
    // As code, so that an id holding "@" never reads as an e-mail address.
    return u'`' + id + u'`';
}

} // namespace

BibleResult<QList<LicenceText>> licenceTextsOf(const QString& datasetsFolder,
                                               const QList<BibleDatasetManifest>& datasets)
{
    QList<LicenceText> licences;
    QStringList paths;
    const auto cover = [&](const LicenceFile& file, const QString& datasetID) -> BibleResult<void> {
        if (const qsizetype known = paths.indexOf(file.path); known >= 0) {
            if (!licences[known].datasetIDs.contains(datasetID))
                licences[known].datasetIDs << datasetID;
            return {};
        }
        const QString path = QDir(datasetsFolder).filePath(file.path);
        QFile source(path);
        if (!source.open(QIODevice::ReadOnly))
            return BibleError::file(path, source.errorString());
        paths << file.path;
        licences.append(
            {file.title, asNoticeText(QString::fromUtf8(source.readAll())), {datasetID}});
        return {};
    };
    // The datasets' own notices first, then the legal codes they refer to.
    for (const bool notices : {true, false})
        for (const BibleDatasetManifest& dataset : datasets) {
            const QHash<QString, LicenceFile>& files = notices ? ownNotices() : legalCodes();
            const auto file = files.constFind(notices ? dataset.datasetID : dataset.licenseID);
            if (file == files.cend())
                continue;
            if (BibleResult<void> covered = cover(*file, dataset.id()); !covered)
                return covered.error();
        }
    return licences;
}

QByteArray noticesText(const QList<BibleDatasetManifest>& datasets,
                       const QList<LicenceText>& licences)
{
    QString text = QStringLiteral(
        "# Fontes dos dados bíblicos\n\n"
        "Os textos, as palavras nas línguas originais, os léxicos, as notas e as referências "
        "cruzadas do módulo bíblico vêm dos conjuntos de dados públicos abaixo, cada um sob a "
        "sua licença. O Orv-Velmo os converteu para SQLite; o que mudou está em cada item. Os "
        "textos das licenças dos conjuntos estão no fim.\n");
    for (const BibleDatasetManifest& dataset : datasets) {
        text += QStringLiteral("\n## ") + dataset.displayName + QStringLiteral("\n\n");
        text += QStringLiteral("- Conjunto: ") + idText(dataset.id()) + u'\n';
        text += QStringLiteral("- Licença: ") + dataset.licenseID + QStringLiteral(" (") +
                dataset.licenseURL.toString() + QStringLiteral(")\n");
        text += QStringLiteral("- Fonte: ") + dataset.sourceURL.toString() + u'\n';
        text += QStringLiteral("- Atribuição: ") + dataset.attribution + u'\n';
        if (dataset.modifications)
            text += QStringLiteral("- Alterações: ") + *dataset.modifications + u'\n';
        text += QStringLiteral("- SHA-256 do original: ") + dataset.checksumSHA256 + u'\n';
        QStringList titles;
        for (const LicenceText& licence : licences)
            if (licence.datasetIDs.contains(dataset.id()))
                titles << QStringLiteral("“") + licence.title + QStringLiteral("”");
        if (!titles.isEmpty())
            text += QStringLiteral("- Texto da licença: ") + titles.join(QStringLiteral(" e ")) +
                    QStringLiteral(", abaixo\n");
    }
    if (!licences.isEmpty())
        text += QStringLiteral("\n# Textos das licenças\n");
    for (const LicenceText& licence : licences)
        text +=
            QStringLiteral("\n## ") + licence.title + QStringLiteral("\n\n") + licence.text + u'\n';
    return text.toUtf8();
}

BibleResult<void> writeNotices(const BuildFolders& folders, const ShippedData& shipped)
{
    BibleResult<QList<LicenceText>> licences = licenceTextsOf(folders.datasets, shipped.datasets);
    if (!licences)
        return licences.error();
    return writeOwnerOnly(QDir(folders.output).filePath(QStringLiteral("THIRD_PARTY_NOTICES.md")),
                          noticesText(shipped.datasets, licences.value()));
}

} // namespace BibleCorpusBuilder
