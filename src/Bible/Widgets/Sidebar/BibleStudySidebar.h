// The study sidebar beside the reader while verses are selected: a header with the selection's
// counts and its clear button, one chip per run of consecutive verses, and five collapsible
// sections (the original words, the study of the selected word, the related passages, the
// notes and the assistant). Which sections are open is the window's, so it survives the
// sidebar going and coming back. Pressing a word in the originals opens its study, scrolls it
// to the top and gives the keyboard to that word's card.
#pragma once

#include "Bible/Speech/BibleSpeechSynthesizer.h"
#include "Bible/Workspace/BibleStudySidebarSection.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class BibleCrossReferencesPanel;
class BibleFeatureModel;
class BibleNoteEditor;
class BibleOriginalSpeechPlayer;
class BibleStudyNotebook;
class BibleWorkspacePage;
class WriteGate;
class BibleSidebarNotes;
class BibleSidebarOriginals;
class BibleDisclosure;
class BibleSidebarVelmo;
class BibleSidebarWordStudy;
class QHBoxLayout;
class QScrollArea;

namespace BibleKit {
struct OriginalToken;
}

namespace DesignSystem {
class AppIconButton;
class TintedLabel;
} // namespace DesignSystem

namespace Platform {
class UserDefaults;
}

class BibleStudySidebar final : public QWidget {
    Q_OBJECT
public:
    // It keeps the draft of the next note and the pronunciation player for as long as it
    // lives; no synthesiser: the desktop's.
    BibleStudySidebar(BibleWorkspacePage& page, BibleStudyNotebook& notebook, WriteGate& gate,
                      Platform::UserDefaults& defaults,
                      std::unique_ptr<BibleSpeechSynthesizer> synthesizer = {},
                      QWidget* parent = nullptr);
    ~BibleStudySidebar() override;

    // Redraws from the page and its model.
    void refresh();
    BibleNoteEditor& noteEditor() const { return *m_editor; }
    BibleOriginalSpeechPlayer& speechPlayer() const { return *m_player; }

    BibleDisclosure* section(BibleStudySidebarSection which) const;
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
    void toggle(BibleStudySidebarSection which);
    void clearSelection();
    // The counts, the chips and which sections are open.
    void refreshHeader();
    void refreshChips();

    BibleWorkspacePage& m_page;
    BibleFeatureModel& m_model;
    std::unique_ptr<BibleNoteEditor> m_editor;
    std::unique_ptr<BibleOriginalSpeechPlayer> m_player;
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
    QList<std::pair<BibleStudySidebarSection, BibleDisclosure*>> m_sections;
};
