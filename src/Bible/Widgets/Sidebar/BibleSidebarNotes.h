// The "Notas" section of the study sidebar: the draft of a note on the selected verses with
// the colour of the next save, the personal names of the colours, the button that takes the
// colour off the selected verses, and the notes already written on them, each with its
// author, date, colour picker and delete button. Every action goes through the note editor.
#pragma once

#include "Bible/StudyNotes/BibleNoteEditor.h"
#include "DesignSystem/Controls/AnchoredPopover.h"

#include <QPointer>
#include <QWidget>

class BibleHighlightSwatch;
class BibleSidebarButton;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;

namespace DesignSystem {
class AppActionButton;
class TintedLabel;
} // namespace DesignSystem

class BibleSidebarNotes final : public QWidget {
    Q_OBJECT
public:
    explicit BibleSidebarNotes(BibleNoteEditor& editor, QWidget* parent = nullptr);
    ~BibleSidebarNotes() override;

    void refresh();
    QPlainTextEdit* draftEditor() const { return m_draft; }
    DesignSystem::AppActionButton* saveButton() const { return m_save; }
    const QList<BibleHighlightSwatch*>& swatches() const { return m_swatches; }
    DesignSystem::AnchoredPopover* colorPicker() const { return m_picker; }

private:
    QString notesKey() const;
    void rebuildNameEditor();
    void rebuildNotes();
    QWidget* noteCard(BibleStudyNote* note);
    void openColorPicker(BibleStudyNote* note, QWidget* anchor);

    BibleNoteEditor& m_editor;
    QPlainTextEdit* m_draft;
    QList<BibleHighlightSwatch*> m_swatches;
    DesignSystem::AppActionButton* m_save;
    DesignSystem::TintedLabel* m_colorLabel;
    BibleSidebarButton* m_nameToggle;
    DesignSystem::TintedLabel* m_nameToggleLabel;
    QWidget* m_nameEditor;
    QList<QLineEdit*> m_nameFields;
    QList<DesignSystem::TintedLabel*> m_nameWarnings;
    BibleSidebarButton* m_removeColors;
    QVBoxLayout* m_notes;
    QString m_notesKey;
    QPointer<DesignSystem::AnchoredPopover> m_picker;
};
