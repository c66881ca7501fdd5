/*
 * Loads the ticked verses through the model and announces each step with changed(). Page changes
 * reach follow(), which compares the load key with the running one and starts a load only when
 * they differ. A generation number, raised at each new load and on hiding, tells a late result
 * that it is outdated.
 */
#include "Bible/Workspace/BibleTranslationComparison.h"

#include "Bible/Presentation/BibleTranslationComparisonPresentation.h"

namespace ComparisonPresentation = BibleTranslationComparisonPresentation;

BibleTranslationComparison::BibleTranslationComparison(BibleWorkspacePage& page, QObject* parent)
    : QObject(parent), m_page(page)
{
    using Part = BibleWorkspacePage::Part;
    m_page.connectParts(Part::workspaceSelection | Part::translations, this, [this] { follow(); });
}

QList<BibleTranslationComparison::Reference> BibleTranslationComparison::passage() const
{
    return m_page.workspaceVerseSelection().selection(BibleWorkspace::translations);
}

QString BibleTranslationComparison::translationPassageTaskKey() const
{
    return ComparisonPresentation::passageLoadKey(passage(), m_page.model().translations());
}

void BibleTranslationComparison::shown()
{
    m_isShown = true;
    // Forgetting the key makes follow() load even when the passage and translations are the same
    // as before.
    m_runningKey.reset();
    follow();
}

void BibleTranslationComparison::hidden()
{
    m_isShown = false;
    m_runningKey.reset();
    // The running load will now find its generation outdated and return before touching the flag,
    // so the flag is cleared here.
    ++m_generation;
    if (m_isLoading) {
        m_isLoading = false;
        emit changed();
    }
}

void BibleTranslationComparison::follow()
{
    if (!m_isShown)
        return;
    const QString key = translationPassageTaskKey();
    if (m_runningKey == key)
        return;
    m_runningKey = key;
    ++m_generation;
    loadTranslationPassage();
}

void BibleTranslationComparison::loadTranslationPassage()
{
    const QList<Reference> asked = passage();
    if (asked.isEmpty()) {
        m_translationPassage.clear();
        emit changed();
        return;
    }
    m_isLoading = true;
    emit changed();
    const quint64 generation = m_generation;
    m_page.model().comparison(asked).then(
        this, [this, asked, generation](BibleKit::BibleResult<QList<BibleKit::BibleVerse>> result) {
            if (generation != m_generation)
                return; // cancelled: the next load, or the hide, owns the flag
            m_isLoading = false;
            // A failure leaves the earlier verses in place, and a cancelled one also shows no
            // message. A result is stored only if the ticked verses are still those asked for.
            if (!result.ok()) {
                if (result.error().kind() != BibleKit::BibleError::Kind::cancelled)
                    m_page.setNoteMessage(
                        ComparisonPresentation::loadFailureMessage(result.error().description()));
            } else if (passage() == asked) {
                m_translationPassage = std::move(result).value();
            }
            emit changed();
        });
}

#include "moc_BibleTranslationComparison.cpp"
