// What the morphology popover says: the decoded parts of a word's grammatical code, each with
// its plain explanation or the sentence for a code kept without one, and what morphology is.
#pragma once

#include "BibleKit/Domain/Morphology.h"

#include <QList>
#include <QString>

#include <optional>

enum class BibleMorphologyPopoverPage { details, overview };

struct BibleMorphologyRow {
    QString code;
    QString label;
    QString explanation;

    bool operator==(const BibleMorphologyRow&) const = default;
};

namespace BibleMorphologyExplanation {

inline const QString overviewTitle = QStringLiteral("O que é morfologia?");
inline const QString overviewText = QStringLiteral("É a descrição da função e da forma de uma palavra no idioma original — por exemplo classe, gênero, número, caso, tempo e voz. Ela ajuda a entender como a palavra se relaciona com as demais e quais traduções a construção permite.");
inline const QString overviewNote = QStringLiteral("Os campos exibidos dependem do que a fonte auditada informou para esta palavra.");
inline const QString backToDetails = QStringLiteral("Voltar aos detalhes");
inline const QString missingTitle = QStringLiteral("Morfologia não informada");
inline const QString missingText = QStringLiteral("A fonte não associou um código morfológico auditado a esta palavra.");
inline const QString selectedTitle = QStringLiteral("Morfologia selecionada");
inline const QString unexplainedCode = QStringLiteral("A fonte preservou este código, mas ainda não há uma expansão auditada disponível no app.");

// In the decoder's order.
QList<BibleMorphologyRow> rows(const BibleKit::Morphology& morphology);

} // namespace BibleMorphologyExplanation
