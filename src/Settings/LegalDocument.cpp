#include "Settings/LegalDocument.h"

#include <QFile>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initSettingsResources()
{
    Q_INIT_RESOURCE(Settings);
}

namespace LegalDocuments {

QString title(LegalDocument document)
{
    switch (document) {
    case LegalDocument::terms:
        return QStringLiteral("Termos de Uso");
    case LegalDocument::privacy:
        return QStringLiteral("Política de Privacidade");
    case LegalDocument::sources:
        return QStringLiteral("Fontes e licenças");
    }
    return {};
}

QString text(LegalDocument document)
{
    static const bool initialised = (initSettingsResources(), true);
    Q_UNUSED(initialised);
    const char* path = document == LegalDocument::terms ? ":/settings/legal/terms.md"
                       : document == LegalDocument::privacy
                           ? ":/settings/legal/privacy.md"
                           : ":/settings/legal/THIRD_PARTY_NOTICES";
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

bool isMarkdown(LegalDocument document)
{
    return document != LegalDocument::sources;
}

} // namespace LegalDocuments
