/*
 * Builds the notice as one string: the read problem, a blank line, at most one sentence about the
 * file, then the fixed closing paragraph.
 */
#include "App/Launch/DamagedPreferencesNotice.h"

#include "Platform/Core/Result.h"

namespace DamagedPreferencesNotice {

QString text(const QString& readProblem, const Platform::Result<QString, QString>& kept)
{
    QString where;
    // An ok result with an empty path adds no sentence, so `where` stays empty and the closing
    // text follows the blank line.
    if (!kept.ok())
        where =
            QStringLiteral(
                "Ele não pôde ser posto à parte (%1): até que seja movido ou apagado, as mudanças nas preferências não são gravadas. ")
                .arg(kept.error());
    else if (!kept.value().isEmpty())
        where = QStringLiteral("O arquivo foi guardado como está em %1. ").arg(kept.value());
    return readProblem + QStringLiteral("\n\n") + where +
           QStringLiteral(
               "O Orv-Velmo continua com as preferências que puderam ser lidas; as outras voltam ao padrão, e o aceite dos termos pode ser pedido de novo.");
}

} // namespace DamagedPreferencesNotice
