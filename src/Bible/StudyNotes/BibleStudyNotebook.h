// The person's study notes and verse highlights, as the workspace reads and edits them: notes
// newest first by creation, highlight rows most recently changed first, at most one row per
// verse, every change through the write gate and handed to the retired cloud copy once it is
// saved. A change whose save fails is rolled back whole and reported by the gate under its
// failure text, so nothing half-done waits for a later save.
#pragma once

#include "Model/Bible/BibleStudyNote.h"
#include "Model/Bible/BibleVerseHighlight.h"

#include <QObject>

#include <memory>

class BibleCloudSyncController;
class ScreenContext;

namespace Store {
template <class T> class LiveQuery;
class ModelContext;
} // namespace Store

class BibleStudyNotebook : public QObject {
    Q_OBJECT
public:
    static inline const QString saveFailedText = QStringLiteral("Não foi possível salvar: ");
    static inline const QString deleteFailedText = QStringLiteral("Não foi possível excluir: ");
    static inline const QString colorChangeFailedText =
        QStringLiteral("Não foi possível trocar a cor: ");
    static inline const QString colorRemovalFailedText =
        QStringLiteral("Não foi possível remover a cor: ");

    BibleStudyNotebook(ScreenContext& context, BibleCloudSyncController& cloudSync,
                       QObject* parent = nullptr);
    ~BibleStudyNotebook() override;

    const QList<BibleStudyNote*>& notes() const;
    const QList<BibleVerseHighlight*>& highlights() const;
    // The notes that name the verse, newest first.
    QList<BibleStudyNote*> notes(const QString& referenceID) const;
    BibleHighlightColor highlight(const QString& referenceID) const;
    // The notes with text that share a verse with the selection, newest first.
    QList<BibleStudyNote*> notesWithText(const QStringList& referenceIDs) const;
    // Whether a highlight row or a coloured note gives any of the verses a colour.
    bool hasColor(const QStringList& referenceIDs) const;
    // The colours the reader shows for a verse: its row's and those of the notes covering it,
    // each once, in the order gold, rose, blue, green.
    QList<BibleHighlightColor> colors(const QString& referenceID) const;

    // True when the note was stored; a failed save is reported under `failureText`.
    bool addNote(const QStringList& referenceIDs, const QString& body,
                 const std::optional<QString>& velmoAnalysis, BibleStudyNote::Author author,
                 BibleHighlightColor color, const QString& failureText = saveFailedText);
    // Colours the verses (no colour removes their rows) without a note; true when saved.
    bool applyHighlight(BibleHighlightColor color, const QStringList& referenceIDs);
    bool deleteNote(BibleStudyNote* note);
    // True when the note now has that colour; the same colour saves nothing.
    bool changeColor(BibleStudyNote* note, BibleHighlightColor color);
    // Takes every colour off the verses and keeps every note's text: a coloured note that also
    // covers other verses keeps its colour there, and an uncoloured copy covers these.
    bool removeColors(const QStringList& referenceIDs);

signals:
    // The notes or the highlights changed on the store.
    void changed();

private:
    struct HighlightChanges {
        QList<BibleVerseHighlight*> saved;
        QStringList deletedReferenceIDs;
    };

    BibleVerseHighlight* storedHighlight(const QString& referenceID) const;
    HighlightChanges applyHighlight(Store::ModelContext& store, BibleHighlightColor color,
                                    const QStringList& referenceIDs) const;

    ScreenContext& m_context;
    BibleCloudSyncController& m_cloudSync;
    std::unique_ptr<Store::LiveQuery<BibleStudyNote>> m_notes;
    std::unique_ptr<Store::LiveQuery<BibleVerseHighlight>> m_highlights;
};
