/*
 * Turns a CSV parse error into the Portuguese sentence that tells the user what to do or what is
 * wrong.
 */
#include "Sync/CSVParseError.h"

QString description(CSVParseError error)
{
    switch (error) {
    case CSVParseError::unclosedQuote:
        return QStringLiteral("CSV com aspas sem fechamento.");
    case CSVParseError::tooManyRows:
        return QStringLiteral(
            "CSV com mais de 200.000 linhas, o limite de uma importação. Divida-o em arquivos menores e importe cada um.");
    }
    // Reached only by a value outside the enumerators.
    return {};
}
