// A text in at most a given number of lines at the width it has, the last one ending in an
// ellipsis when more follows: a card's line never shows half a row of letters. The whole text
// stays its accessible name.
#pragma once

#include "DesignSystem/Controls/TintedLabel.h"

class BibleLineLimitedText final : public DesignSystem::TintedLabel {
public:
    BibleLineLimitedText(const QString& text, const QFont& font,
                         const DesignSystem::AdaptiveColor& color, int lineLimit,
                         QWidget* parent = nullptr);

    const QString& fullText() const { return m_text; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString m_text;
    int m_lineLimit;
};
