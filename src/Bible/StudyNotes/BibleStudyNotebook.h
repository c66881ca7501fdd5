// The person's study notes and verse highlights, as the workspace reads and edits them: the
// notes newest first, at most one highlight per verse, every change through the write gate. A
// highlight set to no colour is removed.
#pragma once

#include "Model/Bible/BibleStudyNote.h"
#include "Model/Bible/BibleVerseHighlight.h"
#include "Platform/Store/LiveQuery.h"

#include <QObject>

#include <memory>

class ScreenContext;

class BibleStudyNotebook : public QObject {
    Q_OBJECT
public:
    static inline const QString noteSaveFailedText =
        QStringLiteral("Não foi possível salvar a nota: ");
    static inline const QString highlightSaveFailedText =
        QStringLiteral("Não foi possível salvar o marca-texto: ");

    explicit BibleStudyNotebook(ScreenContext& context, QObject* parent = nullptr);

    const QList<BibleStudyNote*>& notes() const;
    // The notes that name the verse, newest first.
    QList<BibleStudyNote*> notes(const QString& referenceID) const;
    BibleHighlightColor highlight(const QString& referenceID) const;

    // True when the note was stored.
    bool addNote(const QStringList& referenceIDs, const QString& body,
                 const std::optional<QString>& velmoAnalysis, BibleStudyNote::Author author,
                 BibleHighlightColor color);
    bool deleteNote(BibleStudyNote* note);
    bool setHighlight(const QString& referenceID, BibleHighlightColor color);

signals:
    // The notes or the highlights changed on the store.
    void changed();

private:
    BibleVerseHighlight* storedHighlight(const QString& referenceID) const;

    ScreenContext& m_context;
    std::unique_ptr<Store::LiveQuery<BibleStudyNote>> m_notes;
    std::unique_ptr<Store::LiveQuery<BibleVerseHighlight>> m_highlights;
};
