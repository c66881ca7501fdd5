// The one pronunciation button of the sidebar: a speaker that speaks the given words through
// the player, disabled with its reason when there are no words or no voice of their language.
#pragma once

#include <BibleKit/Domain/OriginalToken.h>

#include <QList>

class BibleOriginalSpeechPlayer;
class QWidget;

namespace BibleSpeechButton {

QWidget* make(BibleOriginalSpeechPlayer& player, const QList<BibleKit::OriginalToken>& tokens,
              const QString& accessibilityLabel);

} // namespace BibleSpeechButton
