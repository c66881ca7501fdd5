// The notes section of the study sidebar without its widgets: the draft of the note being
// written, the assistant answer attached to it, the colour of the next save, the personal
// colour names with their length warning, and every action on the notes and colours of the
// selected verses. Outcomes reach the person through the write gate: its failure report, or
// its message for a change that worked. Main thread only.
#pragma once

#include "Bible/Presentation/BibleNoteColorNames.h"
#include "Bible/StudyNotes/BibleStudyNotebook.h"

#include <BibleKit/Domain/BibleReference.h>

#include <QObject>

#include <functional>

class WriteGate;

namespace Platform {
class UserDefaults;
}

class BibleNoteEditor : public QObject {
    Q_OBJECT
public:
    static inline const QString analysisHeading = QStringLiteral("Análise do Velmo");
    static inline const QString analysisIncludedText =
        QStringLiteral("Análise incluída no rascunho da nota.");
    static inline const QString noteDeletedText = QStringLiteral("Anotação excluída.");
    static inline const QString colorsRemovedText =
        QStringLiteral("Cor removida; o texto das notas foi mantido.");
    static inline const QString nameTooLongText = QStringLiteral("Use no máximo 20 caracteres.");

    // The colours in the order every picker lists them.
    static const QList<BibleHighlightColor>& allColors();

    // The selected verses, in selection order (the feature model's).
    using Selection = std::function<QList<BibleKit::BibleReference>()>;

    BibleNoteEditor(Selection selection, BibleStudyNotebook& notebook, WriteGate& gate,
                    Platform::UserDefaults& defaults, QObject* parent = nullptr);

    BibleStudyNotebook& notebook() const { return m_notebook; }

    const QString& draft() const { return m_draft; }
    void setDraft(const QString& draft);
    BibleHighlightColor selectedHighlight() const { return m_selectedHighlight; }
    void setSelectedHighlight(BibleHighlightColor color);
    const std::optional<QString>& includedVelmoAnalysis() const { return m_includedAnalysis; }
    // The workspace forgets the draft when the last verse is deselected.
    void resetDraft();

    // The stable ids of the selected verses, in selection order.
    QStringList selectedReferenceIDs() const;
    bool canSave() const;
    // A note when there is text or an attached answer, else the colour on the verses alone.
    void save();
    QList<BibleStudyNote*> notesForSelection() const;
    bool selectionHasHighlight() const;
    void removeHighlights();
    void deleteNote(BibleStudyNote* note);
    void changeColor(BibleStudyNote* note, BibleHighlightColor color);
    // Copies an answer into the draft once, under its heading, and attaches it.
    void includeVelmoAnalysis(const QString& answer);

    BibleNoteColorNameMap colorNames() const;
    QString displayName(BibleHighlightColor color) const;
    // The stored personal name of a colour as the name field shows it; empty for none.
    QString colorName(BibleHighlightColor color) const;
    // Stores at most 20 characters; a longer text is cut and warns under its own field.
    void setColorName(BibleHighlightColor color, const QString& text);
    const std::optional<BibleHighlightColor>& nameWarning() const { return m_nameWarning; }
    bool isEditingColorNames() const { return m_isEditingColorNames; }
    void toggleColorNameEditor();

    // "1 nota nestes versículos" and the like.
    static QString notesHeader(qsizetype count);
    static QString verseCountLabel(qsizetype count);
    static QString authorName(BibleStudyNote::Author author);

signals:
    void changed();

private:
    Selection m_selection;
    BibleStudyNotebook& m_notebook;
    WriteGate& m_gate;
    Platform::UserDefaults& m_defaults;
    QString m_draft;
    BibleHighlightColor m_selectedHighlight = BibleHighlightColor::none;
    std::optional<QString> m_includedAnalysis;
    std::optional<BibleHighlightColor> m_nameWarning;
    bool m_isEditingColorNames = false;
};
