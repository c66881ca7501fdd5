// One group of the verse's passage notes in its panel: the group's title, its content level
// and, when every entry is in English, "EM INGLÊS"; what this kind of note is; each entry's
// title and readable text, selectable; and the source of its first entry.
#pragma once

#include "Bible/Presentation/BibleAcademicPresentation.h"
#include "Bible/Widgets/Components/BiblePanel.h"

class BibleAcademicGroupPanel final : public BiblePanel {
public:
    explicit BibleAcademicGroupPanel(const BibleAcademicGroup& group, QWidget* parent = nullptr);

    const QString& kind() const { return m_kind; }

private:
    QString m_kind;
};
