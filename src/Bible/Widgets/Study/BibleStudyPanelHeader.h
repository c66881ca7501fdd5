// The first line of a study panel about the verse: its title, the content level of what it
// holds and, for a panel all in English, "EM INGLÊS".
#pragma once

#include "Bible/Presentation/BibleAcademicPresentation.h"

class QWidget;

namespace BibleStudyPanelHeader {

QWidget* make(const QString& title, BibleStudyContentLevel level, bool isEnglish = false);

} // namespace BibleStudyPanelHeader
