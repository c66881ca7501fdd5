// Original-language words as a text a speech synthesiser can read aloud: Hebrew surfaces lose
// the "/" between their morphemes.
#pragma once

#include "BibleKit/Domain/OriginalToken.h"

#include <QList>

namespace BibleKit::BibleOriginalSpeechText {

// The prepared surfaces that are not empty, joined with one space.
QString preparedText(const QList<OriginalToken>& tokens);
// Without "/" when the language code is "hbo" in any case; unchanged otherwise.
QString preparedSurface(const QString& surface, const QString& languageCode);

} // namespace BibleKit::BibleOriginalSpeechText
