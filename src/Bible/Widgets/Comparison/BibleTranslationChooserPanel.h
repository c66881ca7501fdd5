// The panel above the comparison: how many translations the app holds, those that came with
// it (each with a switch that puts it in the menus and the comparison or takes it out), and a
// row per optional translation of the catalogue with its size and licence.
#pragma once

#include "Bible/Widgets/Components/BiblePanel.h"

class BibleWorkspacePage;
class QLabel;
class QProgressBar;
class QVBoxLayout;
namespace DesignSystem {
class AppActionButton;
class AppSwitch;
class TintedLabel;
} // namespace DesignSystem

class BibleTranslationChooserPanel : public BiblePanel {
public:
    explicit BibleTranslationChooserPanel(BibleWorkspacePage& page, QWidget* parent = nullptr);

    void refresh();
    DesignSystem::TintedLabel* countLabel() const { return m_count; }
    // The switches of the translations that came with the app, then one row per offered pack.
    QVBoxLayout* list() const { return m_list; }
    QList<DesignSystem::AppSwitch*> translationSwitches() const
    {
        QList<DesignSystem::AppSwitch*> switches;
        for (const TranslationSwitch& row : m_switches)
            switches << row.control;
        return switches;
    }

private:
    BibleWorkspacePage& m_page;
    DesignSystem::TintedLabel* m_count;
    struct PackRow {
        QString packID;
        QProgressBar* progress;
        DesignSystem::AppActionButton* button;
    };

    struct TranslationSwitch {
        QString translationID;
        DesignSystem::AppSwitch* control;
    };

    QVBoxLayout* m_list;
    QList<TranslationSwitch> m_switches;
    QList<PackRow> m_rows;
    QString m_shown;
};
