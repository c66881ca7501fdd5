#include "Settings/LegalDocument.h"

#include <QFile>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initSettingsResources()
{
    Q_INIT_RESOURCE(Settings);
}

namespace LegalDocuments {

namespace {

// Where the contact sentence goes: a paragraph of its own.
const QString contactPlaceholder = QStringLiteral("{{contato}}");

// `sentence` in lines of at most 80 columns, as the documents are wrapped; a word longer than
// that (a link) keeps a line of its own.
QString wrapped(const QString& sentence)
{
    QStringList lines;
    QString line;
    for (const QString& word : sentence.split(u' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > 80) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    lines << line;
    return lines.join(u'\n');
}

} // namespace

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
    return text(document, LegalContact::buildChannel());
}

QString text(LegalDocument document, const LegalContact::Channel& contact)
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
    QString shown = QString::fromUtf8(file.readAll());
    return shown.replace(contactPlaceholder, wrapped(LegalContact::markdownSentence(contact)));
}

bool isMarkdown(LegalDocument document)
{
    return document != LegalDocument::sources;
}

} // namespace LegalDocuments
