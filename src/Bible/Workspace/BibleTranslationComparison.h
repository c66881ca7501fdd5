// The translation comparison's own state: the ticked verses of the loaded chapter read in every
// installed translation. One load runs per passage and set of installed translations (its key);
// a new key or the workspace leaving the screen drops the running one, and a result whose
// passage no longer matches the ticked verses is dropped too. The last verses loaded stay while
// the user is elsewhere. Main thread only; no widgets.
#pragma once

#include "Bible/Workspace/BibleWorkspacePage.h"

#include <QObject>

class BibleTranslationComparison : public QObject {
    Q_OBJECT
public:
    using Reference = BibleKit::BibleReference;

    explicit BibleTranslationComparison(BibleWorkspacePage& page, QObject* parent = nullptr);

    BibleWorkspacePage& page() const { return m_page; }
    // The translation workspace's ticked verses, in verse order.
    QList<Reference> passage() const;
    const QList<BibleKit::BibleVerse>& translationPassage() const { return m_translationPassage; }
    bool isLoadingTranslationPassage() const { return m_isLoading; }
    QString translationPassageTaskKey() const;

    // The workspace came on screen: the load runs (again); then it follows the key.
    void shown();
    void hidden();
    // Called on each change of the ticked verses or the translations while shown: a changed key
    // starts a new load.
    void follow();

signals:
    void changed();

private:
    void loadTranslationPassage();

    BibleWorkspacePage& m_page;
    QList<BibleKit::BibleVerse> m_translationPassage;
    bool m_isLoading = false;
    bool m_isShown = false;
    std::optional<QString> m_runningKey;
    // A load whose generation is no longer current was cancelled.
    quint64 m_generation = 0;
};
