// The small capsule that says what kind of content a panel holds (text, analysis or
// interpretation) in the level's colour; hovering explains it and a screen reader hears it.
#pragma once

#include "Bible/Presentation/BibleAcademicPresentation.h"
#include "DesignSystem/Controls/TintedLabel.h"

class BibleContentLevelBadge : public DesignSystem::TintedLabel {
public:
    explicit BibleContentLevelBadge(BibleStudyContentLevel level, QWidget* parent = nullptr);

    BibleStudyContentLevel level() const { return m_level; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BibleStudyContentLevel m_level;
};
