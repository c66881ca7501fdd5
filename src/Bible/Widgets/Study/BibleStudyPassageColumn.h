// The study column's sections about the studied verse, below the word study: the passage notes
// by group, the translations' notes on the text, and the related passages, whose chips show the
// passage here and offer the way back. A section without data takes no space.
#pragma once

#include <QWidget>

class BibleCrossReferencesPanel;
class BibleWorkspacePage;

class BibleStudyPassageColumn final : public QWidget {
public:
    explicit BibleStudyPassageColumn(BibleWorkspacePage& page, QWidget* parent = nullptr);

    void refresh();
    // Hidden while the verse has nothing of their kind.
    QWidget* passageNotesSection() const { return m_notes; }
    QWidget* witnessesPanel() const { return m_witnesses; }
    QWidget* relatedPassagesSection() const { return m_related; }
    BibleCrossReferencesPanel* crossReferences() const { return m_crossReferences; }

private:
    BibleWorkspacePage& m_page;
    QWidget* m_notes;
    QWidget* m_witnesses;
    QWidget* m_related;
    BibleCrossReferencesPanel* m_crossReferences;
    QString m_shownKey;
};
