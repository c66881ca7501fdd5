// The study sidebar beside the reader while verses are selected: a header with the selection's
// counts and its clear button, one chip per run of consecutive verses, and five collapsible
// sections (the original words, the study of the selected word, the related passages, the
// notes and the assistant). Which sections are open is the window's, so it survives the
// sidebar going and coming back. Pressing a word in the originals opens its study, scrolls it
// to the top and gives the keyboard to that word's card.
#pragma once

#include "Bible/Widgets/Sidebar/BibleSidebarSections.h"

#include <QPointer>
#include <QWidget>

class BibleCrossReferencesPanel;
class BibleFeatureModel;
class BibleNoteEditor;
class BibleOriginalSpeechPlayer;
class BibleSidebarNotes;
class BibleSidebarOriginals;
class BibleSidebarSection;
class BibleSidebarVelmo;
class BibleSidebarWordStudy;
class QHBoxLayout;
class QScrollArea;

#include <BibleKit/Domain/BibleReference.h>

namespace BibleKit {
struct OriginalToken;
}

namespace DesignSystem {
class AppIconButton;
class TintedLabel;
} // namespace DesignSystem

class BibleStudySidebar final : public QWidget {
    Q_OBJECT
public:
    BibleStudySidebar(BibleFeatureModel& model, BibleNoteEditor& notes,
                      BibleOriginalSpeechPlayer& player, BibleSidebarDisclosure& disclosure,
                      double width, QWidget* parent = nullptr);

    void setSidebarWidth(double width);
    // Redraws from the model and the disclosure.
    void refresh();

    BibleSidebarSection* section(BibleSidebarSectionKind which) const;
    BibleSidebarOriginals* originals() const { return m_originals; }
    BibleSidebarWordStudy* wordStudy() const { return m_wordStudy; }
    BibleSidebarNotes* notes() const { return m_notes; }
    BibleSidebarVelmo* velmo() const { return m_velmo; }
    DesignSystem::AppIconButton* clearButton() const { return m_clear; }
    QScrollArea* scrollArea() const { return m_scroll; }

    void focusOriginalToken(const BibleKit::OriginalToken& token);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Leaving the screen ends the pronunciation.
    void hideEvent(QHideEvent* event) override;

private:
    void toggle(BibleSidebarSectionKind which);
    void clearSelection();
    void refreshChips();
    // The pronunciation stops when the reader goes elsewhere or the last verse is deselected,
    // which also forgets the draft.
    void followSelection();

    BibleFeatureModel& m_model;
    BibleNoteEditor& m_editor;
    BibleOriginalSpeechPlayer& m_player;
    BibleSidebarDisclosure& m_disclosure;
    QScrollArea* m_scroll;
    DesignSystem::TintedLabel* m_count;
    DesignSystem::AppIconButton* m_clear;
    QScrollArea* m_chipStrip;
    QHBoxLayout* m_chips;
    QString m_chipsKey;
    BibleSidebarOriginals* m_originals;
    BibleSidebarWordStudy* m_wordStudy;
    BibleCrossReferencesPanel* m_crossReferences;
    BibleSidebarNotes* m_notes;
    BibleSidebarVelmo* m_velmo;
    QList<std::pair<BibleSidebarSectionKind, BibleSidebarSection*>> m_sections;
    std::optional<BibleKit::BibleReference> m_readerNavigation;
    bool m_hadSelection = false;
};
