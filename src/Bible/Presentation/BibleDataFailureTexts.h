// What the Bible page says when its shipped data cannot be opened: what happened, and what the
// person can do about it. The data comes with the app, so putting it back means installing the
// app again; the person's notes live apart and are never touched.
#pragma once

#include <QString>

namespace BibleDataFailureTexts {

inline const QString advice = QStringLiteral(
    "Os arquivos da Bíblia vêm com o Orv-Velmo: instale o app de novo para restaurá-los e toque "
    "em Tentar novamente. Suas notas e marcações ficam guardadas à parte e não se perdem.");

// The study packs' notice above a chapter that still reads.
inline QString studyUnavailable(const QString& reason)
{
    return QStringLiteral("Os recursos de estudo não puderam ser abertos (") + reason +
           QStringLiteral("). A leitura, a comparação e a busca continuam. ") + advice;
}

} // namespace BibleDataFailureTexts
