// The assistant's analysis of the selected verses together, and the verse search of the
// reading translation with the jump to a result.
#include "Bible/Feature/BibleFeatureModel.h"

#include "Assistant/VelmoSkillControl.h"

using namespace BibleKit;

namespace {

// Runs two independent requests against the engine, a joint analysis of the selected verses and a
// text search, and publishes their answers through the model's change notices. Each request stores
// a fresh ID in a member and captures the inputs it started with; an answer is shown only if both
// still match. The analysis has two stages, reading the study context and then asking the
// assistant, and is checked for currency after each.
const QString analysisQuestion = QStringLiteral("Analise em conjunto os versículos selecionados.");
inline constexpr qsizetype minimumSearchLength = 2;
inline constexpr qint64 maximumSearchResults = 80;

QFuture<void> searchDone()
{
    return QtFuture::makeReadyFuture();
}

} // namespace

void BibleFeatureModel::setSearchText(const QString& text)
{
    // Unchanged text sends no notice. A change does not start a search by itself; search() reads
    // the stored text when it is called.
    if (m_searchText == text)
        return;
    m_searchText = text;
    notify(Change::search);
}

QFuture<void> BibleFeatureModel::analyzeSelection()
{
    if (m_selectedReferences.isEmpty() || !m_engine || m_selectedTranslationID.isEmpty())
        return searchDone();
    const QList<Reference> references = m_selectedReferences;
    const QString translationID = m_selectedTranslationID;
    const ChangeBatch batch(*this);
    const QUuid request = QUuid::createUuid();
    m_selectionAnalysisRequestID = request;
    m_isAnalyzingSelection = true;
    m_velmoAnalysis.reset();
    notify(Change::velmo);
    resetOperationError();
    Assistant::VelmoSkillControl& control = m_services.assistant.skill.control;
    // The snapshot is compared again later, so a change in the skill's control state during the
    // run makes the result outdated.
    const QUuid epoch = control.snapshot(Assistant::VelmoSkill::bibleStudy);
    // The inputs are compared as well as the ID, because the selection or translation can change
    // without a new analysis being started.
    const auto isCurrent = [this, request, references, translationID, epoch, &control] {
        return m_selectionAnalysisRequestID == request && m_selectedReferences == references &&
               m_selectedTranslationID == translationID &&
               control.snapshot(Assistant::VelmoSkill::bibleStudy) == epoch;
    };
    // Only the newest run may clear the busy flag; an older one ending late would otherwise hide
    // that another is still working.
    const auto finishRun = [this, request] {
        if (m_selectionAnalysisRequestID == request) {
            m_isAnalyzingSelection = false;
            notify(Change::velmo);
        }
    };
    return readStudy<BibleResult<BibleStudyContext>>(
               [references, translationID](const BibleEngine& engine) {
                   return engine.studyContext(analysisQuestion, references, translationID);
               })
        .then(this,
              [this, request, isCurrent,
               finishRun](const BibleResult<BibleStudyContext>& context) -> QFuture<void> {
                  if (!context) {
                      if (m_selectionAnalysisRequestID == request) {
                          m_operationError = context.error().description();
                          m_isAnalyzingSelection = false;
                          notify(Change::velmo | Change::operationError);
                      }
                      return searchDone();
                  }
                  // Checked before the assistant is asked, so no analysis is started for a
                  // selection that has since changed. The flag is still cleared if this is the
                  // newest run.
                  if (!isCurrent()) {
                      finishRun();
                      return searchDone();
                  }
                  return BibleVelmoAssistant::analyze(context.value(), m_services.assistant)
                      .then(this, [this, isCurrent, finishRun](const BibleVelmoAnalysis& analysis) {
                          const ChangeBatch batch(*this);
                          // The assistant's answer takes time too, so the same check is repeated.
                          // An outdated analysis is dropped, yet the run is still finished.
                          if (isCurrent())
                              m_velmoAnalysis = analysis;
                          finishRun();
                      });
              })
        .unwrap();
}

QFuture<void> BibleFeatureModel::search()
{
    const QString query = m_searchText.trimmed();
    const QUuid request = QUuid::createUuid();
    // The ID is renewed before the query is tested, so even a query too short to search makes a
    // running search outdated.
    m_searchRequestID = request;
    // The length is that of the trimmed text: a single letter followed by spaces counts as 1,
    // which clears the results instead of searching.
    if (query.size() < minimumSearchLength || !m_engine || m_selectedTranslationID.isEmpty()) {
        m_searchResults.clear();
        m_isSearching = false;
        notify(Change::search);
        return searchDone();
    }
    // Earlier results stay in place until the new ones arrive.
    m_isSearching = true;
    notify(Change::search);
    const QString translationID = m_selectedTranslationID;
    return read<BibleResult<QList<BibleSearchResult>>>(
               [query, translationID](const BibleEngine& engine) {
                   return engine.search(query, translationID, maximumSearchResults);
               })
        .then(this, [this, request, query](const BibleResult<QList<BibleSearchResult>>& results) {
            if (!results) {
                if (m_searchRequestID == request) {
                    m_isSearching = false;
                    m_operationError = results.error().description();
                    notify(Change::search | Change::operationError);
                }
                return;
            }
            // Text edited during the search makes the answer outdated even without a newer search.
            // Added spaces at either end do not, since both sides are compared trimmed.
            if (m_searchRequestID != request || m_searchText.trimmed() != query)
                return;
            m_searchResults = results.value();
            m_isSearching = false;
            notify(Change::search);
        });
}

QFuture<void> BibleFeatureModel::navigate(const BibleSearchResult& result)
{
    const ChangeBatch batch(*this);
    // Clearing the text also keeps a running search from filling the list again: its query has at
    // least two characters and no longer matches the empty text.
    m_searchText.clear();
    m_searchResults.clear();
    notify(Change::search);
    return selectReference(result.verse.reference);
}
