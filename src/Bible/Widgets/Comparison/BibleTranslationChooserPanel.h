// The panel above the comparison: how many translations the app holds, those that came with
// it, and a row per optional translation of the catalogue with its size and licence.
#pragma once

#include "Bible/Widgets/Components/BiblePanel.h"

class BibleWorkspacePage;
class QLabel;
class QVBoxLayout;
namespace DesignSystem {
class TintedLabel;
}

class BibleTranslationChooserPanel : public BiblePanel {
public:
    explicit BibleTranslationChooserPanel(BibleWorkspacePage& page, QWidget* parent = nullptr);

    void refresh();
    DesignSystem::TintedLabel* countLabel() const { return m_count; }

private:
    BibleWorkspacePage& m_page;
    DesignSystem::TintedLabel* m_count;
    QVBoxLayout* m_list;
    QString m_shown;
};
