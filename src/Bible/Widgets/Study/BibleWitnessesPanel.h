// "Notas do texto": the footnotes the translations themselves carry on the studied verse, in
// one panel, each its reading, its note and where it comes from.
#pragma once

#include "Bible/Presentation/BibleStudyPassagePresentation.h"

#include <QWidget>

class BibleWitnessesPanel final : public QWidget {
public:
    explicit BibleWitnessesPanel(const QList<BibleWitnessLines>& witnesses,
                                 QWidget* parent = nullptr);
};
