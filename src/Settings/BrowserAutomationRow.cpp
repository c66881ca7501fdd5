/*
 * Turns a browser's permission state into the Portuguese text its row shows.
 */
#include "Settings/BrowserAutomationRow.h"

QString BrowserAutomationRow::statusText(Status status)
{
    switch (status) {
    case Status::granted:
        return QStringLiteral("concedida");
    case Status::denied:
        return QStringLiteral("negada");
    case Status::notDetermined:
        return QStringLiteral("pendente");
    case Status::appNotRunning:
        return QStringLiteral("abra o navegador para testar");
    case Status::unknown:
        return QStringLiteral("indisponível");
    }
    // Reached only by a value outside the enumerators; each listed one returns above.
    return {};
}
