// The counter under a forum editor: "N/limit", red above the limit, named "N de limit
// caracteres".
#pragma once

#include "DesignSystem/Controls/TintedLabel.h"
#include "Forum/ForumTextCounter.h"

class ForumTextCounterLabel : public DesignSystem::TintedLabel {

public:
    explicit ForumTextCounterLabel(QWidget* parent = nullptr);

    void show(const ForumTextCounter& counter);
};
