// How a Google client words an answer whose status it does not accept: 401 is an expired
// session, 403 a missing permission when the body names one and a refusal otherwise, any other
// status the plain HTTP error. With the reasons and the time limit every Google client shares.
#pragma once

#include "Integrations/Google/GoogleError.h"

#include <chrono>

namespace GoogleHttpStatus {

inline constexpr std::chrono::milliseconds requestTimeLimit{60000};
// A success whose body is not the expected document.
inline const QString unreadable = QStringLiteral("resposta ilegível");
inline const QString invalidURL = QStringLiteral("URL inválida");

GoogleError error(int statusCode, const QByteArray& body);

} // namespace GoogleHttpStatus
