// The sources and licences page's texts and sections: the introduction, the corpus size in
// the file-size style, and one titled section per category that has installed sources, in the
// categories' fixed order. It reads what the feature model loaded; it loads nothing.
#pragma once

#include "Bible/Presentation/BibleSourcePresentation.h"

#include <QList>
#include <QString>

struct BibleSourcesSection {
    BibleSourceCategory category;
    QString title;
    QList<BibleKit::BibleSourceInfo> sources;

    bool operator==(const BibleSourcesSection&) const = default;
};

namespace BibleSourcesPageContent {

inline const QString introductionTitle = QStringLiteral("De onde vêm os textos");
inline const QString introductionText = QStringLiteral("Tudo o que aparece na Bíblia do Orv-Velmo vem de projetos abertos que permitem uso gratuito: traduções, textos originais, dicionários e notas de estudo. Abaixo, cada fonte diz o que oferece e o que a licença permite.");
inline const QString privacyText = QStringLiteral("Suas notas e cores ficam guardadas só neste computador, separadas desses textos. Atualizar a Bíblia nunca apaga o que você escreveu.");
inline const QString sizeLabel = QStringLiteral("Espaço ocupado pela Bíblia");
inline const QString creditsTitle = QStringLiteral("Créditos e textos completos das licenças");

QString categoryTitle(BibleSourceCategory category);
// Decimal units in Brazilian Portuguese: "412,3 MB".
QString sizeText(qint64 bytes);
QList<BibleSourcesSection> sections(const QList<BibleKit::BibleSourceInfo>& sources);

} // namespace BibleSourcesPageContent
