#include "Integrations/Google/GoogleHttpStatus.h"

GoogleError GoogleHttpStatus::error(int statusCode, const QByteArray& body)
{
    switch (statusCode) {
    case 401:
        return GoogleError::of(GoogleError::Kind::unauthorized);
    case 403:
        return GoogleError::of(GoogleError::indicatesInsufficientScope(body)
                                   ? GoogleError::Kind::insufficientScope
                                   : GoogleError::Kind::forbidden);
    default:
        return GoogleError::http(statusCode);
    }
}
