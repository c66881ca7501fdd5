#include "ShippedNotices.h"

#include "BuildInputs.h"

#include <QDir>

namespace BibleCorpusBuilder {

using namespace BibleKit;

QByteArray noticesText(const QList<BibleDatasetManifest>& datasets)
{
    QString text = QStringLiteral(
        "# Fontes dos dados bíblicos\n\n"
        "Os textos, as palavras nas línguas originais, os léxicos, as notas e as referências "
        "cruzadas do módulo bíblico vêm dos conjuntos de dados públicos abaixo, cada um sob a "
        "sua licença. O Orv-Velmo os converteu para SQLite; o que mudou está em cada item.\n");
    for (const BibleDatasetManifest& dataset : datasets) {
        text += QStringLiteral("\n## ") + dataset.displayName + QStringLiteral("\n\n");
        text += QStringLiteral("- Conjunto: ") + dataset.id() + u'\n';
        text += QStringLiteral("- Licença: ") + dataset.licenseID + QStringLiteral(" (") +
                dataset.licenseURL.toString() + QStringLiteral(")\n");
        text += QStringLiteral("- Fonte: ") + dataset.sourceURL.toString() + u'\n';
        text += QStringLiteral("- Atribuição: ") + dataset.attribution + u'\n';
        if (dataset.modifications)
            text += QStringLiteral("- Alterações: ") + *dataset.modifications + u'\n';
        text += QStringLiteral("- SHA-256 do original: ") + dataset.checksumSHA256 + u'\n';
    }
    return text.toUtf8();
}

BibleResult<void> writeNotices(const BuildFolders& folders, const ShippedData& shipped)
{
    return writeOwnerOnly(QDir(folders.output).filePath(QStringLiteral("THIRD_PARTY_NOTICES.md")),
                          noticesText(shipped.datasets));
}

} // namespace BibleCorpusBuilder
