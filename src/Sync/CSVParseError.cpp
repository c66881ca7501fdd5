#include "Sync/CSVParseError.h"

QString description(CSVParseError error)
{
    switch (error) {
    case CSVParseError::unclosedQuote:
        return QStringLiteral("CSV com aspas sem fechamento.");
    }
    return {};
}
