// What the Bible page shows while its library opens: a busy bar, the title and, under it, the
// explanation in centred lines at most 480 wide, each line whole.
#pragma once

#include <QWidget>

namespace DesignSystem {
class TintedLabel;
}

class BibleLoadingView : public QWidget {
public:
    static constexpr int noteWidth = 480;

    explicit BibleLoadingView(QWidget* parent = nullptr);

    DesignSystem::TintedLabel* note() const { return m_note; }

private:
    DesignSystem::TintedLabel* m_note;
};
